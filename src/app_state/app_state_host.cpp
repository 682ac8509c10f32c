/*
 * Looks up the host provided to the current World and throws std::logic_error when there is none.
 */
#include "app_state/app_state_host.hpp"

#include "engine/world.hpp"

#include <stdexcept>

AppStateHost& AppStateHost::get() {
    AppStateHost* host = World::current().service<AppStateHost>();
    if (!host)
        throw std::logic_error("no app state host was provided");
    return *host;
}
