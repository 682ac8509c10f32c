/*
 * Looks up the online host in the current World and throws when there is none.
 */
#include "online/online_host.hpp"

#include "engine/world.hpp"

#include <stdexcept>

OnlineHost& OnlineHost::get() {
    OnlineHost* host = World::current().service<OnlineHost>();
    if (!host)
        throw std::logic_error("no online host was provided");
    return *host;
}
