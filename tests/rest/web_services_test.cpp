/*
 * Drives the client's web layer with prepared answers and recorded requests, and checks both
 * directions: what an answer leaves in the preferences and events, and the exact bytes that go
 * out. A test sets up its state or answer, makes the calls, advances the client's clock and only
 * then looks at the results. The events come from a shared instance, so a test has to take back
 * its own subscriptions.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "rest/request_records.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"
#include "support/fake_app_state_host.hpp"
#include "support/test_client.hpp"
#include "support/wire.hpp"

namespace {

/// The server's client with the app state below it and nothing above: no screen listens but the test.
struct Rest : testing::Test {
    Rest() {
        client.world().create<GameControler>();
        // This id is the "userId":"42" in the request bodies compared below.
        appState().USER_ID = 42;
        client.world().create<WebServices>();
    }

    TestClient client{ClientOptions{.launch = &FakeAppStateHost::provideTo}};
    Wire wire{client};
    QObject listener;
};

// The time goes in as raw JSON, so the caller brings its own quotes. Prizes are worth 1 to 8, so
// the last one, kept under "spin7", reads 8 once the list is stored.
QByteArray spinAnswer(const QByteArray& timeRemaining) {
    QByteArrayList prizes;
    for (int prize = 1; prize <= 8; ++prize)
        prizes.append("{\"points\":\"" + QByteArray::number(prize) + "\"}");
    return R"({"status":true,"resultObject":[)" + prizes.join(',') +
           R"(],"message":"less than 24 hrs","timeRemaining":)" + timeRemaining + "}";
}

} // namespace

// The client stores what the server answers and announces it, sound or not; the wait always ends.
TEST_F(Rest, TheSpinAnswerIsAnnouncedAndTheWaitEndsWhateverItHolds) {
    // 23:59:59 is 23 * 3600 + 59 * 60 + 59 = 86399 seconds. Two seconds or an unreadable time
    // still store the prizes but announce no cool-down, and a body that is not JSON stores
    // nothing.
    const std::tuple<QByteArray, int, std::optional<int>> cases[] = {
        {spinAnswer(R"("23:59:59")"), 8, 86399},
        {spinAnswer(R"("00:00:02")"), 8, std::nullopt},
        {spinAnswer(R"("soon")"), 8, std::nullopt},
        {"<html>", 0, std::nullopt},
    };
    for (const auto& [body, lastPrize, coolDown] : cases) {
        SCOPED_TRACE(body.toStdString());
        // Without this reset, the 8 stored by an earlier case would still be there for the last
        // one, which expects 0.
        prefs().setInt("spin7", 0);
        std::optional<int> heardCoolDown;
        int waitsEnded = 0;
        RestEvents::instance().spinCoolDownStarted.subscribe(
            &listener, [&](int seconds, bool) { heardCoolDown = seconds; });
        RestEvents::instance().waitEnded.subscribe(&listener, [&] { ++waitsEnded; });
        wire.answer("getSpinWheelPrize", body);
        WebServices::SharedInstance()->updateValues();
        client.advance(4s);
        EXPECT_EQ(prefs().getInt("spin7"), lastPrize);
        EXPECT_EQ(heardCoolDown, coolDown);
        EXPECT_EQ(waitsEnded, 1);
        // The callbacks refer to this round's locals, so they must be gone before the round ends.
        RestEvents::instance().spinCoolDownStarted.unsubscribe(&listener);
        RestEvents::instance().waitEnded.unsubscribe(&listener);
    }
}

// Requests keep their members in the order that the server reads, and write text as ASCII.
TEST_F(Rest, RequestsKeepTheirMembersInOrderAndInAscii) {
    prefs().setString(pref::fbname, "Zoë");
    appState().SetDicePurchased(eDiceType::ZORVAN_1);
    appState().UpdateCoin(5);
    WebServices::SharedInstance()->updateGamePoints(true);
    WebServices::SharedInstance()->updateUserProfile();
    WebServices::SharedInstance()->getDailyReward();
    client.advance(1s);

    const QByteArray id = R"({"userId":"42",)";
    EXPECT_EQ(wire.sentTo("updateGamePoints").at(0).body,
              id + R"("gamePoints":"5","win":"0","loss":"0","userLevel":"1","updateSpinWheel":"true"})");
    EXPECT_EQ(
        wire.sentTo("updateUserDetails").at(0).body,
        id + R"("phoneNumber":"NA","emailId":"","countryName":"Select Your Country","userName":"Zo\u00eb",)"
             R"("userProfile":"user","extra_1":{"userDice":0,"ownedDices":"1,"},"extra_2":{}})");
    EXPECT_EQ(wire.sentTo("getDailyReward").at(0).body, id + R"("version":null})");
    // Here writeJson leaves the ë as it is, unlike the sent body above, which escapes it. The
    // device id stands in three members, and replacing every occurrence keeps the expected text
    // the same on any machine.
    EXPECT_EQ(
        writeJson(request::RegisterUserDetails(false)).replace(client.world().deviceId().toLatin1(), "ID"),
        R"({"userName":"Zoë","password":"ID","platform":"Android","deviceId":"ID",)"
        R"("countryName":"Select Your Country","emailId":"ID","facebookId":null,"referalCode":null,)"
        R"("phoneNumber":"","version":"0.1.1"})");
}
