#pragma once

class World;

/// Puts the whole game into a fresh `World`: the platform, the sprite families and the scenes, of which it
/// loads the first.
void launchGame(World& world);
