#pragma once

#include "harness/game_client.hpp"
#include "harness/simulated_person.hpp"

/// What the people of an online match have agreed on.
struct Meeting {
    bool isAmongFriends = false;
    int players = 2;
    int humans = 1;
    int stake = 0; ///< The table from 0, or how often a friends room's fee is raised.
    /// Otherwise two who search in the same instant may each open a room.
    bool waitsForHost = false;

    bool isHostInRoom = false;
    QString roomCode; ///< Once the host has read it out.
    bool isCalledOff = false;
};

/// One person at a client of their own. They go by taps from the menu to a match, play it, and go back to the
/// menu when the game shows a result or a failure. They never leave a screen that merely hangs.
class Visitor {
public:
    Visitor(ClientOptions options, std::uint64_t seed);

    /// The host creates a friends room, and the others wait for its code.
    void setOut(Meeting& meeting, bool isHost);
    /// To be called a few times a second.
    void glance();
    void quit() { isLeaving_ = true; }
    bool isHome() const { return isHome_; }

    /// Calls with this client's `World` as the current one.
    template <class Call>
    auto ask(const Call& call) {
        const World::Scope scope(client.world());
        return call();
    }
    /// Null unless a match has begun on the board, and the player still has a part in it.
    PlayersGroup* liveSeat();
    bool seesLostPanel();

    GameClient client;
    SimulatedPerson player;

private:
    void glanceAtLobby();
    void glanceAtBoard();
    void startWhenAllHaveCome();
    void stepHomewards();
    void thinkFor(double least, double most);
    Ticks now() { return client.simulation().clock().now(); }

    Random random_;
    Meeting* meeting_ = nullptr;
    QStringList taps_;
    Ticks nextGlance_{};
    std::optional<Ticks> patienceEnd_;
    bool isHost_ = false;
    bool isLeaving_ = false;
    bool isHome_ = true;
};
