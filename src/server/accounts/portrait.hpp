#pragma once

#include <string>

namespace server {

/// An identity's picture as a PNG file: a mirrored pattern of pips on a colour, both chosen by the id.
std::string drawPortrait(std::string_view id);

} // namespace server
