#pragma once

class World;

/// Provides the ports of the app state, the match, the features and online, and subscribes the features above
/// them to their notices. Once per `World`, as the game starts.
void connectPorts(World& world);
