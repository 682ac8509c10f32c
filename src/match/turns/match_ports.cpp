/*
 * Fetches the link and the host that the app has provided to the current world, and throws when
 * one is absent.
 */
#include "engine/world.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"

#include <stdexcept>

namespace {

template <class Port>
Port& provided(const char* name) {
    Port* port = World::current().service<Port>();
    // Stops with the port's name rather than binding a reference to null.
    if (!port)
        throw std::logic_error(std::string("no ") + name + " was provided");
    return *port;
}

} // namespace

MatchLink& MatchLink::get() {
    return provided<MatchLink>("match link");
}

MatchHost& MatchHost::get() {
    return provided<MatchHost>("match host");
}
