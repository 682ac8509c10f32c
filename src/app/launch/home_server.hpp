#pragma once

#include "app/launch/command_line.hpp"

#include <optional>

/// Ties a profile to the server that it is first used with, since its tokens and its password are for no
/// other. Gives the reason, in one line, when the profile belongs to another.
std::optional<QString> claimForServer(const LaunchOptions& launch);
