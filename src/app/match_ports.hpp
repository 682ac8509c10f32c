#pragma once

class World;

/// Provides the ports of the app state, of the match and of the features, and subscribes the features above
/// them to their notices. Once per `World`, as the game starts.
void connectPorts(World& world);
