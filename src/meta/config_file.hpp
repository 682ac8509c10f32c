#pragma once

#include "app_state/log_handller.hpp"

/// Says, in the log that is always on, why the feature that a configuration file drives is off.
inline void logUnusableConfig(const QString& fileName) {
    LogHandller::printErrorText(fileName + " is missing or malformed, so its feature is off");
}
