#pragma once

class World;

/// Connects the `World` to the desktop's browser and clipboard. Only a player's run does, so that no test or
/// simulation can reach outside its process.
void installSystemServices(World& world);
