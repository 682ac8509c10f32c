#pragma once

class World;

/// Provides the match's ports, its link to the network and its host, and subscribes the features above it to
/// the match's notices. Once per `World`, as the game starts.
void connectMatch(World& world);
