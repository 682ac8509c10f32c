#pragma once

#include "match/turns/game_manager.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "support/bare_game.hpp"
#include "support/test_client.hpp"

#include <deque>

/// Clients of one server, and the steps that take them into a match. Player n has the account n + 1.
class Table {
public:
    virtual ~Table() = default;

    virtual World& world(int player) = 0;
    virtual bool waitUntil(const std::function<bool()>& condition) = 0;

    /// Runs code in that player's `World`: `as(0, [] { ... })`.
    template <class Code>
    auto as(int player, const Code& code) {
        const World::Scope scope(world(player));
        return code();
    }

    template <class Condition>
    bool await(int player, const Condition& condition) {
        return waitUntil([&] { return as(player, condition); });
    }

    static PhotonController& photon() { return *PhotonController::Instance(); }
    static WebSocketController& transport() { return *WebSocketController::SharedInstance(); }

    /// Signs up and connects. The name would steer a dispatcher that looked into profiles.
    void connect(int player, int seats) {
        as(player, [] { WebServices::SharedInstance()->RegisterUser(false); });
        ASSERT_TRUE(await(player, [] { return appState().USER_ID > 0; }));
        as(player, [&] {
            appState().totalPlayersCount = seats;
            photon().ConnectToMaster({.id = appState().USER_ID, .userName = "Opponent left a message"});
            transport().init();
        });
        ASSERT_TRUE(await(player, PhotonController::IsUserConnected));
    }

    /// Of the tables of 100 coins, as the game works it out; the relay holds a visible room of a table's type
    /// to its seats, and no table has three.
    static int gameTypeOf(int seats) { return seats + 100 + 5; }

    void search(int player, int seats) {
        connect(player, seats);
        as(player, [&] { photon().JoinRandomRoom(seats, gameTypeOf(seats)); });
        ASSERT_TRUE(await(player, PhotonController::IsUserConnectedToRoom));
    }

    /// Waits for "Match Starts", and opens the board on the seats that it fixed.
    void openBoard(int player) {
        ASSERT_TRUE(as(player, [] { return World::current().options().checksMatches; }))
            << "every World under test checks its matches";
        ASSERT_TRUE(await(player, [] { return transport().isCallingSecondTime; }));
        as(player, [] {
            std::vector<int> ids;
            for (const QString& nick : photon().Seats())
                ids.push_back(nick.toInt());
            openOnlineBoard(ids);
        });
    }

    /// Opens these players' boards, and expects them all to start with the same seats and that first mover.
    void expectStart(std::initializer_list<int> players, int firstMover) {
        for (const int player : players)
            openBoard(player);
        for (const int player : players) {
            ASSERT_TRUE(await(player, PhotonController::IsMatchRunning)) << player;
            EXPECT_EQ(as(player, [] { return transport().lastPlayerId; }), firstMover + 1);
            EXPECT_EQ(seats(player), seats(*players.begin()));
        }
    }

    QStringList seats(int player) {
        return as(player, [] { return photon().Seats(); });
    }
};

/// On virtual time. A client is launched when it is first named.
class SimulatedTable : public Table, public testing::Test {
public:
    SimulatedTable() { simulation.server(); }

    TestClient& client(int player) {
        while (std::ssize(clients_) <= player)
            clients_.emplace_back(ClientOptions{
                .seed = clients_.size() + 1, .simulation = &simulation, .launch = launchBareGame});
        return clients_[player];
    }

    World& world(int player) override { return client(player).world(); }
    bool waitUntil(const std::function<bool()>& condition) override {
        return simulation.advanceUntil(condition, 15s);
    }

    Simulation simulation;

private:
    std::deque<TestClient> clients_;
};
