/*
 * Runs whole game clients against a server host on loopback sockets and the machine's clock, so a
 * wait here costs real time. The fixture supplies what Table leaves open, a World for a player and
 * a way to wait, and the steps inherited from Table drive the rest. One test takes four players
 * through the relay to a match. The other points a single client at a ScriptedMatchServer and
 * compares the texts it sends, in the order in which they leave it.
 */
#include "app/online/transport/scripted_match_server.hpp"
#include "app/online/transport/table.hpp"
#include "engine/net/real_network.hpp"
#include "match/seats/players_group.hpp"
#include "rest/web_services_constants.hpp"
#include "server/host/host.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

/// On loopback and the machine's clock.
class RealSockets : public Table, public testing::Test {
public:
    // The body runs before the members are destroyed, so the worlds still exist here and an error
    // left by an earlier step fails the test.
    ~RealSockets() override {
        for (World& world : worlds_)
            EXPECT_THAT(world.takeErrors(), testing::IsEmpty());
    }

    World& world(int player) override {
        // Fills the gap up to the index: asking for player 3 first launches players 0 to 3, each
        // with a folder of its own.
        while (std::ssize(worlds_) <= player) {
            const QString folder = folder_.filePath(QString::number(worlds_.size()));
            QDir().mkpath(folder);
            World& world = worlds_.emplace_back(WorldOptions{.dataFolder = folder,
                                                             .serverUrl = QString::fromStdString(host_.url()),
                                                             .checksMatches = true},
                                                clock_, network_);
            launchBareGame(world);
        }
        return worlds_[player];
    }

    // Sockets make progress only while events are processed, hence the polling. The condition is
    // asked once more after the loop, so success in the last round counts.
    bool waitUntil(const std::function<bool()>& condition) override {
        for (const QDeadlineTimer limit(60s); !condition() && !limit.hasExpired(); QThread::msleep(1))
            QCoreApplication::processEvents();
        return condition();
    }

private:
    QTemporaryDir folder_;
    // Reads folder_ in its initializer, so folder_ must be declared before it.
    server::Host host_{{.dataFolder = folder_.filePath("server").toStdString()}};
    RealClock clock_;
    RealNetwork network_;
    // Declared last and so destroyed first, while the clock and network handed to the worlds still
    // exist. A deque keeps the references returned by world() valid as it grows.
    std::deque<World> worlds_;
};

TEST_F(RealSockets, FourClientsReachTheStartThroughTheRelayAlthoughTheMasterLeaves) {
    for (int player = 0; player < 4; ++player)
        search(player, 4);
    ASSERT_TRUE(await(0, PhotonController::IsMatchStartTriggered));
    // Player 0 drops out once its start is triggered, and the other three must still get to their
    // boards.
    as(0, [] { transport().resetConnection("test"); });
    expectStart({1, 2, 3}, 3);
}

TEST_F(RealSockets, TheMatchSocketRegistersPlaysAndReconnects) {
    ScriptedMatchServer matchServer;
    // Takes the oldest unread text. A timeout fails the test and yields a null string instead of
    // taking from an empty list.
    const auto nextRequest = [&] {
        EXPECT_TRUE(waitUntil([&] { return !matchServer.requests.isEmpty(); }));
        return matchServer.requests.isEmpty() ? QString() : matchServer.requests.takeFirst();
    };
    as(0, [&] {
        PhotonController::switches().CanPerformAction = false;
        appState().USER_ID = 7;
        appState().totalPlayersCount = 2;
        appState().currentRoomCode = 10;
    });
    // The default "none" has a size, so this waits for a stored value; an address set before then
    // would be overwritten.
    ASSERT_TRUE(await(0, [] { return !prefs().getString("baseurl", "none").size(); }))
        << "the game constants rebuild the addresses";
    as(0, [&] {
        WebServicesConstants::instance().socketBaseUrl = matchServer.baseUrl();
        WebServicesConstants::instance().setApi();
        transport().init();
    });
    EXPECT_EQ(nextRequest(), R"({"username":"7","matchplayer":"2","room_no":"10","gender":"Male",)"
                             R"("targetedGender":"Male","version":"0.1.1","country":"Select Your Country"})");
    EXPECT_EQ(matchServer.path, "/ludogame");
    matchServer.say(R"({"status":"firstUser","matchId":"m1"})");
    ASSERT_TRUE(await(0, [] { return appState().isFirstUser; }));
    as(0, [] { transport().sendBotRequest(); });
    EXPECT_EQ(nextRequest(), R"({"sendBot":"True","matchId":"m1","matchplayer":"2"})");

    // Sent first, so that the start accepted after it shows that the client gets over unreadable
    // text.
    matchServer.say("not JSON");
    matchServer.say(R"({"status":"Match Starts","firstOpponentId":-200,"secondOpponentId":7})");
    ASSERT_TRUE(await(0, [] { return transport().isCallingSecondTime; }));
    as(0, [] { openOnlineBoard({-200, 7}); });
    EXPECT_TRUE(nextRequest().startsWith(
        R"({"dice":"-10","pawnId":"0","from":"7","matchId":"m1","matchplayer":"2","life":"3")"));
    matchServer.say(R"({"dice":"-10","from":"7"})");
    ASSERT_TRUE(await(0, [] {
        return GameManager::SharedInstance()->seatInTurn() &&
               GameManager::SharedInstance()->seatInTurn()->isOwn();
    }));
    matchServer.say(R"({"msg":"PLAYER-REQUEST-LUDO-SOVRAN_"})");
    EXPECT_TRUE(nextRequest().startsWith(R"({"dice":"-50","pawnId":"-200_3#7_3")"));

    // The client has to come back unprompted, and its first text then names the running match
    // instead of registering anew.
    matchServer.dropClient();
    EXPECT_EQ(nextRequest(), R"({"username":"7","reconnect":"true","matchId":"m1"})");
    matchServer.say(
        R"({"msg":"reconnected sucessful","from":7,"gameResultObject":[{"playerId":7,)"
        R"("firstPawnPosition":9,"secondPawnPosition":0,"thirdPawnPosition":0,"fourthPawnPosition":0}]})");
    EXPECT_TRUE(
        await(0, [] { return GameManager::SharedInstance()->positions()[Colour::Green]->front() == 9; }));

    ASSERT_TRUE(await(0, [] { return transport().isConnected(); }));
    matchServer.say(R"({"dice":"-30","from":-200,"pawnId":7})");
    EXPECT_TRUE(await(0, [] { return !transport().isMatchRunning && !transport().isConnected(); }));
}

} // namespace
