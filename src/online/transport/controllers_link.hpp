#pragma once

#include "match/turns/match_link.hpp"

#include <memory>

/// The match's link to the transport and the room service of the current `World`, which it looks up at each
/// call.
std::shared_ptr<MatchLink> makeControllersLink();
