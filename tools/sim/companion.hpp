#pragma once

#include "run.hpp"
#include "visitor.hpp"

/// A well-behaved second person, so that a lone client meets a human: they join its room or its table, or
/// host a room for it, and sometimes quit. Their game is launched when it is first needed, so the server must
/// be up.
class Companion {
public:
    Companion(const Run& run, GameClient& other) : run_(run), other_(other), random_(run.seedFor(2)) {}

    /// Follows the other client into a search, and goes home when it has.
    void keepCompany();
    void hostRoom();
    /// Of the room that they host, once it is open.
    const QString& roomCode() const { return meeting_.roomCode; }
    /// Throws what their game has caught.
    void check();

private:
    /// Launches their game the first time.
    Visitor& visitor();
    bool isFree();
    void setOut(const Meeting& meeting, bool isHost);
    void glance();

    const Run& run_;
    GameClient& other_;
    Random random_;
    Meeting meeting_;
    std::optional<Visitor> visitor_;
    Ticks leavingTime_{};
    Subscription nextGlance_;
    bool hasSeenSearch_ = false;
};
