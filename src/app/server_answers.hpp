#pragma once

class World;
struct RestEvents;

/// Subscribes the screens that show what the server's answers changed, each doing nothing while it is not up.
/// Once per `World`, as the game starts.
void subscribeServerAnswers(World& world, RestEvents& events);
