#include "platform/desktop_platform.hpp"

void installDesktopPlatform(World&) {}
