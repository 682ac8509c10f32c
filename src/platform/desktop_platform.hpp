#pragma once

class World;

/// Provides the `World` with the desktop form of every platform service that it has not been given yet.
void installDesktopPlatform(World& world);
