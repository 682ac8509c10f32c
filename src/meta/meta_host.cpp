/*
 * Fetches the host that the app registered with the current `World`, and throws if there is none.
 */
#include "meta/meta_host.hpp"

#include "engine/world.hpp"

#include <stdexcept>

MetaHost& MetaHost::get() {
    MetaHost* host = World::current().service<MetaHost>();
    if (!host)
        throw std::logic_error("no meta host was provided");
    return *host;
}
