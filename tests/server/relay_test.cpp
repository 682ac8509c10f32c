#include "server/relay/ended_rooms.hpp"
#include "shared/relay_words.hpp"
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <set>
#include <span>

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// A client that notes what it hears, without the numbers of notices and the JSON of entries.
class Caller {
public:
    Caller(TestServer& host, TestServer::Account account, const char* version = "1",
           std::string_view address = "127.0.0.1")
        : account(account), relay_(host.logic->relay()) {
        id_ =
            relay_.open({[this](const Frame& frame) { hear(*frame); }, [this] { isClosed = true; }}, address);
        say("hello " + Json{{"app", "a"},
                            {"version", version},
                            {"region", ""},
                            {"nick", std::to_string(account.id)},
                            {"token", account.token}}
                           .dump());
    }
    ~Caller() { breakLink(); }

    void say(const std::string& frame) { relay_.receive(id_, frame); }
    void breakLink() { relay_.close(id_); }
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    /// The actor number, or the code of the refusal.
    int ask(const std::string& verb, const Json& request) {
        heard();
        say(verb + ' ' + request.dump());
        relay::FrameReader answer(heard_.at(0));
        const int outcome =
            answer.word() == "joined" ? room["actor"].get<int>() : answer.number<int>().value();
        heard_.erase(heard_.begin());
        return outcome;
    }

    int create(const std::string& name, int seats, bool isVisible = true, int gameType = 7) {
        return ask("create", {{"name", name},
                              {"maxPlayers", seats},
                              {"visible", isVisible},
                              {"playerTtl", 120000},
                              {"emptyRoomTtl", 6000},
                              {"properties", {{"gameType", gameType}}}});
    }
    int join(const std::string& name = "r") { return ask("join", {{"name", name}}); }
    int rejoin(std::uint64_t after) { return ask("rejoin", {{"name", "r"}, {"seen", after}}); }

    TestServer::Account account;
    Json room;
    std::uint64_t seen = 0;
    bool isClosed = false;

private:
    void hear(std::string_view frame) {
        relay::FrameReader reader(frame);
        const std::string verb(reader.word());
        if (verb == "joined")
            room = Json::parse(reader.rest());
        const bool isNumbered =
            verb == "event" || verb == "entered" || verb == "gone" || verb == "expired" || verb == "master";
        if (isNumbered)
            seen = reader.number<std::uint64_t>().value();
        if (verb != "pong")
            heard_.push_back(verb == "entered" || verb == "joined" ? verb
                                                                   : verb + ' ' + std::string(reader.rest()));
    }

    Relay& relay_;
    Relay::ConnectionId id_ = 0;
    std::vector<std::string> heard_;
};

class Relaying : public testing::Test {
protected:
    explicit Relaying(std::optional<Limits> limits = {}) : host(limits) {}

    Caller& connect(std::optional<TestServer::Account> account = {}, const char* version = "1",
                    std::string_view address = "127.0.0.1") {
        return callers.emplace_back(
            host, account ? *account : host.signUp("device" + std::to_string(callers.size())), version,
            address);
    }
    Caller& connectFrom(std::string_view address) { return connect({}, "1", address); }

    /// Seats a, b and c in the room "r" of three.
    void seatAll() {
        a.create("r", 3);
        b.join();
        c.join();
        a.heard();
        b.heard();
    }

    /// Three players wait alone in visible four-seat rooms of the game type, made after all others, and nine
    /// players ask for a random room of it: three sit with each.
    void expectSeekersToMeetThreeWaitingPlayers(int gameType) {
        std::set<std::string> waiting;
        for (int player = 0; player < 3; ++player) {
            Caller& waiter = connect();
            EXPECT_EQ(waiter.create("", 4, true, gameType), 1);
            waiting.insert(waiter.room["name"]);
        }
        std::map<std::string, int> seated;
        for (int seeker = 0; seeker < 9; ++seeker) {
            Caller& caller = connect();
            EXPECT_EQ(caller.ask("join-random", {{"gameType", gameType}}), 2 + seeker % 3);
            ++seated[caller.room["name"]];
        }
        EXPECT_EQ(seated,
                  (std::map<std::string, int>{
                      {*waiting.begin(), 3}, {*std::next(waiting.begin()), 3}, {*waiting.rbegin(), 3}}));
    }

    void passTime(std::chrono::seconds time) {
        for (; time > 0s; --time) {
            for (Caller& caller : callers)
                if (&caller != mute)
                    caller.say("ping " + std::to_string(caller.seen));
            host.advance(1s);
        }
    }

    TestServer host;
    std::deque<Caller> callers;
    Caller& a = connect();
    Caller& b = connect();
    Caller& c = connect();
    const Caller* mute = nullptr;
};

TEST_F(Relaying, TheNickMustBeTheTokensAccount) {
    EXPECT_THAT(c.heard(), ElementsAre("welcome 3 0 in"));
    for (const auto& claim : {TestServer::Account{a.account.id, b.account.token}, {a.account.id, ""}}) {
        Caller& impostor = connect(claim);
        EXPECT_THAT(impostor.heard(), ElementsAre("closing AuthenticationFailed"));
        EXPECT_TRUE(impostor.isClosed);
    }
}

TEST_F(Relaying, EventsGoOutInOneOrderStampedWithTheirSender) {
    a.create("r", 3);
    b.join();
    b.say("to-all 0 11 any  text");
    b.say("to-master 0 4 {");
    a.say("set-master 2");
    a.say("to-all 0 5 x");
    b.say("to-all 0 5 y");
    EXPECT_THAT(a.heard(), ElementsAre("entered", "event 11 2 0 any  text", "event 4 2 0 {", "master 2",
                                       "event 5 1 0 x", "event 5 2 1 y"));
    EXPECT_THAT(b.heard(),
                ElementsAre("event 11 2 0 any  text", "master 2", "event 5 1 0 x", "event 5 2 1 y"));
}

TEST_F(Relaying, OnlyTheMasterRulesTheRoom) {
    seatAll();
    for (const char* frame : {"kick 3", "set-master 2", R"(set-room {"maxPlayers":4})"})
        b.say(frame);
    EXPECT_THAT(a.heard(), IsEmpty());
    EXPECT_EQ(connect().join(), 32765);
}

TEST_F(Relaying, AKickedPlayerNeverComesBackAndLeavesItsPlaceFree) {
    seatAll();
    a.say("kick 3");
    EXPECT_THAT(c.heard(), Contains("closing Kicked"));
    EXPECT_THAT(a.heard(), ElementsAre("gone 3", "expired 3"));
    EXPECT_EQ(connect(c.account).join(), 410);
    EXPECT_EQ(connect().join(), 4) << "the squatter's place is free at once";

    passTime(3min);
    EXPECT_EQ(connect(c.account).join(), 410) << "long after the seat would have expired";
}

TEST_F(Relaying, ARandomJoinTakesOnlyARoomThatCanBePlayedIn) {
    connect().create("hidden", 4, false);
    connect().create("other type", 4, true, 8);
    connect().create("full", 1);
    connect({}, "2").create("other version", 4);
    a.create("closed", 4);
    a.say(R"(set-room {"open":false})");
    b.create("deserted", 4);
    b.say("bye");
    connect().create("old seat", 4);
    c.join("old seat");
    c.say("leave");
    EXPECT_EQ(c.ask("join-random", {{"gameType", 7}}), 404);
    EXPECT_EQ(c.join("closed"), 423);
    EXPECT_EQ(c.create("closed", 2), 409);

    EXPECT_EQ(c.create("", 2, true, 9), 1);
    EXPECT_THAT(c.room["name"].get<std::string>(), testing::MatchesRegex("[0-9]+"));
    EXPECT_EQ(connect().ask("join-random", {{"gameType", 9}}), 2);
}

TEST_F(Relaying, AQuickRejoinGetsEachMissedNoticeOnceAndNobodyNotices) {
    seatAll();
    b.say("to-all 0 1 heard");
    const auto seenByA = a.seen;
    b.say("to-all 0 2 under way");
    a.breakLink();
    b.say("to-master 0 3 for a");
    c.say("bye");
    passTime(19s);
    b.heard();

    Caller& back = connect(a.account);
    EXPECT_EQ(back.rejoin(seenByA), 1);
    EXPECT_EQ(back.room["master"], 1);
    EXPECT_EQ(back.room["resumed"], true);
    EXPECT_THAT(back.heard(), ElementsAre("event 2 2 0 under way", "event 3 2 0 for a", "gone 3"));
    passTime(30s);
    EXPECT_THAT(b.heard(), IsEmpty());

    Caller& again = connect(a.account);
    EXPECT_EQ(again.rejoin(back.seen), 1) << "before the relay has noticed the break";
    EXPECT_THAT(back.heard(), ElementsAre("closing SeatTakenOver"));
    EXPECT_THAT(again.heard(), IsEmpty());
}

TEST_F(Relaying, AQuickRejoinHearsNothingTwiceWhileAnotherSeatIsFurtherBehind) {
    seatAll();
    // c acknowledges nothing, so the relay still holds what a heard before its link broke.
    mute = &c;
    b.say("to-all 0 1 heard");
    const auto seenByA = a.seen;
    b.say("to-all 0 2 under way");
    a.breakLink();
    passTime(5s);

    Caller& back = connect(a.account);
    EXPECT_EQ(back.rejoin(seenByA), 1);
    EXPECT_EQ(back.room["resumed"], true);
    EXPECT_THAT(back.heard(), ElementsAre("event 2 2 0 under way"));
}

TEST_F(Relaying, TheTimesToLiveStartWhenTheGracePeriodEnds) {
    seatAll();
    mute = &a;
    passTime(10s + 19s);
    EXPECT_TRUE(a.isClosed);
    EXPECT_THAT(b.heard(), IsEmpty());
    passTime(1s);
    EXPECT_THAT(b.heard(), ElementsAre("master 2", "gone 1"));

    passTime(119s);
    EXPECT_EQ(connect().join(), 32765);
    c.say("leave");
    EXPECT_EQ(c.join(), 3) << "the old seat";
    passTime(1s);
    EXPECT_THAT(b.heard(), ElementsAre("gone 3", "entered", "expired 1"));
    Caller& late = connect(a.account);
    EXPECT_EQ(late.rejoin(0), 410);
    EXPECT_EQ(late.join(), 4);

    for (Caller* caller : {&b, &c, &late})
        caller->say("leave");
    passTime(5s);
    EXPECT_EQ(b.join(), 2);
    EXPECT_EQ(b.room["master"], 2);
    b.say("leave");
    passTime(6s);
    EXPECT_EQ(b.join(), 404);
}

/// The relay keeps a seat's properties apart from its connection while it has none.
TEST_F(Relaying, ASeatThatIsAwayShowsItsPlayersLastPropertiesToWhoeverComes) {
    a.create("r", 8);
    b.join();
    b.say(R"(set-player {"skin":4})");
    // Each looker keeps a place, as a seat that left.
    const auto snapshotOfB = [this] {
        const Json players = connect().join() > 0 ? callers.back().room["players"] : Json();
        callers.back().say("leave");
        for (const Json& player : players)
            if (player["actor"] == 2)
                return Json::array({player["inactive"], player["properties"]});
        return Json();
    };
    EXPECT_EQ(snapshotOfB(), Json({false, {{"skin", 4}}}));
    b.breakLink();
    EXPECT_EQ(snapshotOfB(), Json({false, {{"skin", 4}}})) << "in its grace period";
    passTime(Room::gracePeriod / 1s * 1s);
    EXPECT_EQ(snapshotOfB(), Json({true, {{"skin", 4}}})) << "inactive";

    Caller& back = connect(b.account);
    EXPECT_EQ(back.join(), 2);
    back.say(R"(set-player {"skin":5})");
    EXPECT_EQ(snapshotOfB(), Json({false, {{"skin", 5}}})) << "back with a new peer";
}

TEST_F(Relaying, AClientThatMisbehavesIsDroppedAlone) {
    a.create("r", 16);
    for (const std::string& rubbish :
         {std::string(), std::string("to-all 0 256 x"), std::string("set-room []"), std::string("kick one"),
          std::string(R"(hello {"app":"","version":"","region":"","nick":"1","token":""})"),
          "to-all 0 1 " + std::string(relay::maxFrameSize, 'x'),
          R"(set-room {"properties":{"p":)" + Json(std::vector<Json>(2000, Json::object())).dump() + "}}",
          R"(set-player {"p":)" + std::string(20, '[') + std::string(20, ']') + "}",
          R"(set-player {"p":")" + std::string(5000, 'x') + "\"}"}) {
        Caller& caller = connect();
        caller.join();
        caller.say(rubbish);
        EXPECT_THAT(caller.heard(), ElementsAre("closing BadFrame")) << rubbish.substr(0, 40);
        EXPECT_THAT(a.heard(), ElementsAre("entered", StartsWith("gone")));
    }

    b.join();
    for (int count = 0; count < 2000; ++count)
        b.say("to-all 0 1 x");
    EXPECT_THAT(b.heard(), Contains("closing Flooding"));

    c.join();
    for (int count = 0; count < 200; ++count) {
        a.say("to-all " + std::to_string(a.seen) + " 1 " + std::string(15000, 'x'));
        c.say("ping 0");
        host.advance(1s);
    }
    EXPECT_EQ(c.heard().back(), "closing TooFarBehind");
    EXPECT_FALSE(a.isClosed);
}

TEST_F(Relaying, OnlyTheMasterWritesTheRoomsPropertiesAndNobodyMovesOrRepricesTheRoom) {
    a.ask("create", {{"name", "r"},
                     {"maxPlayers", 6},
                     {"playerTtl", 120000},
                     {"emptyRoomTtl", 6000},
                     {"properties", {{"gameType", 7}, {"bettingPrize", 500}, {"matchDetails", "seats 1"}}}});
    b.join();
    c.join();
    a.heard();
    /// The properties that the others hear of.
    const auto set = [&](Caller& caller, const Json& properties) {
        c.heard();
        caller.say("set-room " + Json{{"properties", properties}}.dump());
        const auto heard = c.heard();
        return heard.empty() ? Json() : Json::parse(heard.back().substr(5))["properties"];
    };
    for (const Json& attack :
         {Json{{"bettingPrize", 2000}}, Json{{"gameType", 9}}, Json{{"matchDetails", "seats 2 3"}},
          Json{{"playerDetails", "[]"}}, Json{{"padding", std::string(32'000, 'x')}}})
        EXPECT_EQ(set(b, attack), Json()) << attack.dump();
    EXPECT_EQ(set(a, {{"bettingPrize", 2000}, {"gameType", 9}, {"matchDetails", "seats 1 2"}}),
              Json({{"matchDetails", "seats 1 2"}}))
        << "the fee is fixed, and so is the pool of random players";
    EXPECT_EQ(set(a, {{"bettingPrize", 500}, {"gameType", 7}, {"record", std::string(31'000, 'x')}}).size(),
              3U);

    Caller& late = connect();
    late.join();
    EXPECT_EQ(late.room["properties"]["bettingPrize"], 500);
    EXPECT_EQ(late.room["properties"]["matchDetails"], "seats 1 2");
    EXPECT_FALSE(late.room["properties"].contains("padding"));
    EXPECT_EQ(connect().ask("join-random", {{"gameType", 9}}), 404);
    EXPECT_FALSE(b.isClosed);

    for (int count = 5; count <= 33; ++count)
        EXPECT_EQ(set(a, {{"name" + std::to_string(count), 1}}).size(), count <= 32 ? 1U : 0U)
            << "32 names in all";
}

// Whatever a change holds, the notice lists the properties first and the settings in one order.
TEST_F(Relaying, ARoomsChangeIsAnnouncedInOneLayout) {
    seatAll();
    const struct {
        std::string change;
        const char* notice;
    } cases[] = {
        {R"({"maxPlayers":3,"properties":{"k":1,"m":"a\"b"},"open":false})",
         R"(room {"properties":{"k":1,"m":"a\"b"},"open":false,"maxPlayers":3})"},
        {R"({"visible":false})", R"(room {"properties":{},"visible":false})"},
        {R"({"properties":{"gameType":8,"k":2}})", R"(room {"properties":{"k":2}})"},
        {R"({"properties":{"gameType":7,"k":3}})", R"(room {"properties":{"gameType":7,"k":3}})"},
        {R"({"properties":{"n":"0123456789012345678901234567890123456789012345678901234567890"}})",
         R"(room {"properties":{"n":"0123456789012345678901234567890123456789012345678901234567890"}})"},
        // The frame fits, but not what the room would then hold.
        {R"({"properties":{"pad":")" + std::string(32'720, 'x') + R"("},"open":true})",
         R"(room {"properties":{},"open":true})"},
    };
    for (const auto& [change, notice] : cases) {
        a.say("set-room " + change);
        EXPECT_THAT(b.heard(), ElementsAre(notice)) << change;
    }
}

/// A member who reconnects gets no new allowance, so the room's backlog rule never reaches the others.
TEST_F(Relaying, AFlooderWhoReconnectsThrowsNobodyElseOut) {
    seatAll();
    c.heard();
    const std::string chunk(15'000, 'x');
    for (int round = 0; round < 20; ++round) {
        Caller& flooder = connect(c.account);
        flooder.say(R"(join {"name":"r"})");
        for (int count = 0; count < 12 && !flooder.isClosed; ++count)
            flooder.say("to-all " + std::to_string(flooder.seen) + " 1 " + chunk);
        flooder.breakLink();
    }
    passTime(1s);
    EXPECT_FALSE(a.isClosed);
    EXPECT_FALSE(b.isClosed);
    a.heard();
    b.say("to-all " + std::to_string(b.seen) + " 2 still here");
    EXPECT_THAT(a.heard(), Contains("event 2 2 0 still here"));
}

/// Guessing the names of friends rooms costs the guesser, also across its reconnections.
TEST_F(Relaying, AMissedJoinCostsTheSender) {
    a.create("6144123456abcdef", 4, false);
    Caller* squatter = &b;
    int misses = 0;
    for (int guess = 0; guess < 40 && !squatter->isClosed; ++guess, ++misses)
        squatter->join("6144" + std::to_string(123400 + guess));
    EXPECT_TRUE(squatter->isClosed);
    EXPECT_LT(misses, 6);
    squatter = &connect(b.account);
    squatter->heard();
    squatter->say(R"(join {"name":"6144123499"})");
    EXPECT_THAT(squatter->heard(), ElementsAre("closing Flooding")) << "the allowance is the account's";

    EXPECT_EQ(c.join("6144123456abcdef"), 2);
    passTime(4s);
    EXPECT_EQ(connect(b.account).join("614412349"), 404) << "a mistyped name can be tried again soon";
}

/// Only a refusal that tells a guesser something costs more: a friend may knock again and again at a room
/// that is full or closed, and learns nothing by it that it did not know.
TEST_F(Relaying, AFriendWhoRetriesAFullRoomIsNotDroppedButAGuesserIs) {
    seatAll();
    Caller& owner = connect();
    owner.create("shut", 4);
    owner.say(R"(set-room {"open":false})");
    const std::tuple<const char*, std::string, int, bool> asks[]{
        {"full", R"(join {"name":"r"})", 32765, false},
        {"closed", R"(join {"name":"shut"})", 423, false},
        {"no such room", R"(join {"name":"6144123499"})", 404, true},
        {"no seat", R"(rejoin {"name":"r","seen":0})", 410, true},
    };
    for (const auto& [what, frame, code, costs] : asks) {
        Caller& knocker = connect();
        int refusals = 0;
        for (int attempt = 0; attempt < 40 && !knocker.isClosed; ++attempt) {
            knocker.heard();
            knocker.say(frame);
            const std::vector<std::string> heard = knocker.heard();
            ASSERT_THAT(heard, Not(IsEmpty())) << what;
            refusals += heard.front().starts_with("refused " + std::to_string(code) + " ") ? 1 : 0;
        }
        EXPECT_EQ(knocker.isClosed, costs) << what;
        if (costs)
            EXPECT_LT(refusals, 6) << what;
        else
            EXPECT_EQ(refusals, 40) << what;
    }
}

TEST_F(Relaying, OneAccountCannotUseUpTheConnectionsOrTheRooms) {
    for (int count = 1; count <= 8; ++count)
        EXPECT_EQ(connect(a.account).isClosed, count == 8);
    a.breakLink();
    Caller& maker = connect(a.account);
    for (int count = 0; count <= 16; ++count) {
        EXPECT_EQ(maker.create("", 2), count < 16 ? 1 : 429);
        maker.say("leave");
    }
    EXPECT_EQ(b.create("", 2), 1);
    passTime(7s);
    EXPECT_EQ(maker.create("", 2), 1);
}

/// The host whose link broke is away for a while, and the heir who became master cannot shut it out for good.
TEST_F(Relaying, AnHeirCannotKickAPlayerWhoIsAway) {
    seatAll();
    mute = &a;
    passTime(10s + 21s);
    EXPECT_THAT(b.heard(), ElementsAre("master 2", "gone 1"));
    b.say("kick 1");
    EXPECT_THAT(c.heard(), ElementsAre("master 2", "gone 1")) << "nothing since";
    mute = nullptr;

    Caller& back = connect(a.account);
    EXPECT_EQ(back.join(), 1);
    EXPECT_EQ(back.room["master"], 2);
    b.say("kick 1");
    EXPECT_THAT(back.heard(), Contains("closing Kicked")) << "a master still kicks a player who is there";
}

/// Whether a room has the name is what a guesser wants to know, whichever request tells it.
TEST_F(Relaying, EveryRequestThatTellsWhetherANameIsTakenCostsAsAMissedJoin) {
    a.create("6144123456abcdef", 4, false);
    const auto taken = [](int) { return std::string("6144123456abcdef"); };
    const auto free = [](int guess) { return "6144" + std::to_string(123400 + guess); };
    const auto otherFree = [](int guess) { return "6145" + std::to_string(123400 + guess); };
    const std::tuple<const char*, const char*, std::function<std::string(int)>> guesses[]{
        {"create", "a taken name", taken},
        {"create", "a free name", free},
        {"join-or-create", "a free name", otherFree},
    };
    for (const auto& [verb, what, name] : guesses) {
        Caller& guesser = connect();
        int answers = 0;
        for (int guess = 0; guess < 40 && !guesser.isClosed; ++guess) {
            guesser.say(std::string(verb) + ' ' +
                        Json{{"name", name(guess)},
                             {"maxPlayers", 4},
                             {"visible", false},
                             {"playerTtl", 0},
                             {"emptyRoomTtl", 0},
                             {"properties", Json::object()}}
                            .dump());
            EXPECT_THAT(guesser.heard(), Not(Contains("closing BadFrame")));
            guesser.say("leave");
            answers += !guesser.isClosed;
        }
        EXPECT_TRUE(guesser.isClosed) << verb << ", " << what;
        EXPECT_LT(answers, 6) << verb << ", " << what;
    }
    EXPECT_EQ(c.join("6144123456abcdef"), 2);
}

/// A player kicked from a room learns from each retry that it holds no seat there, whichever way it asks.
TEST_F(Relaying, AKickedPlayerPaysForEachRetryAsAMissedJoin) {
    for (const char* verb : {"join", "join-or-create"}) {
        Caller& owner = connect();
        owner.create(verb, 4, false);
        Caller& kicked = connect();
        EXPECT_EQ(kicked.join(verb), 2);
        owner.say("kick 2");
        Caller& knocker = connect(kicked.account);
        int answers = 0;
        for (int attempt = 0; attempt < 40 && !knocker.isClosed; ++attempt) {
            EXPECT_EQ(knocker.ask(verb, {{"name", verb},
                                         {"maxPlayers", 4},
                                         {"visible", false},
                                         {"playerTtl", 0},
                                         {"emptyRoomTtl", 0},
                                         {"properties", Json::object()}}),
                      410)
                << verb;
            answers += !knocker.isClosed;
        }
        EXPECT_TRUE(knocker.isClosed) << verb;
        EXPECT_LT(answers, 6) << verb;
    }
}

/// A friends room's code stays its maker's for a day after the room ends: a stranger who saw it cannot make a
/// room of it for the friends who come late to find.
TEST_F(Relaying, TheNameOfAnEndedRoomStaysItsMakers) {
    const std::string code = "6144123456abcdef";
    a.create(code, 4, false);
    EXPECT_EQ(b.join(code), 2);
    c.join(code);
    a.say("leave");
    b.say("leave");
    c.say("leave");
    passTime(7s);
    EXPECT_EQ(b.join(code), 404) << "the room has ended";

    const Json request{{"name", code},   {"maxPlayers", 4},   {"visible", false},
                       {"playerTtl", 0}, {"emptyRoomTtl", 0}, {"properties", Json::object()}};
    EXPECT_EQ(c.ask("create", request), 409);
    EXPECT_EQ(c.ask("join-or-create", request), 409);
    EXPECT_EQ(b.join(code), 404) << "a late friend finds no stranger";
    EXPECT_EQ(c.create("", 4, false), 1) << "the stranger plays on in rooms of its own";
    EXPECT_NE(c.room["name"], code);
    c.say("leave");

    EXPECT_EQ(a.create(code, 4, false), 1) << "its maker may make it again";
    EXPECT_EQ(b.join(code), 2);
    a.say("leave");
    b.say("leave");
    passTime(7s);
    EXPECT_EQ(c.ask("create", request), 409) << "and it is kept again once that room ends";

    host.advance(Relay::endedRoomLifetime);
    EXPECT_EQ(connect().ask("create", request), 1) << "a day later the name is free";
}

/// An attacker who makes many rooms, all of which end, forgets only its own names when the memory is full.
TEST(EndedRoomNames, AreBoundedAndOneWhoMakesManyPushesOutOnlyItsOwn) {
    EndedRooms ended(8, 24h);
    const auto key = [](const std::string& name) { return EndedRooms::Key("a", name); };
    ended.remember(key("friends"), 1, "v4:198.51.100", Uptime(0));
    ended.remember(key("other friends"), 2, "v4:203.0.113", Uptime(1));
    for (int room = 0; room < 100; ++room)
        ended.remember(key(std::to_string(room)), 3 + room % 4, "v6:2001:db8:1", Uptime(2 + room));
    EXPECT_EQ(ended.size(), 8U);
    EXPECT_EQ(ended.makerOf(key("friends"), Uptime(200)), 1);
    EXPECT_EQ(ended.makerOf(key("other friends"), Uptime(200)), 2);
    EXPECT_EQ(ended.makerOf(key("99"), Uptime(200)), 3 + 99 % 4) << "the newest stays";
    EXPECT_EQ(ended.makerOf(key("0"), Uptime(200)), std::nullopt);
    EXPECT_EQ(ended.makerOf(EndedRooms::Key("b", "friends"), Uptime(200)), std::nullopt) << "another realm";

    ended.remember(key("friends"), 1, "v4:198.51.100", Uptime(300));
    EXPECT_EQ(ended.size(), 8U) << "a name is kept once";
    ended.forget(key("99"));
    EXPECT_EQ(ended.makerOf(key("99"), Uptime(300)), std::nullopt);
    EXPECT_EQ(ended.makerOf(key("friends"), Uptime(300) + 24h - 1ms), 1);
    EXPECT_EQ(ended.makerOf(key("friends"), Uptime(300) + 24h), std::nullopt);
    ended.expire(Uptime(300) + 24h);
    EXPECT_EQ(ended.size(), 0U);
}

/// The game makes a friends room under a code that it was given, and may make several in a row.
TEST_F(Relaying, APlayerWhoMakesFriendsRoomsAsTheGameDoesIsNotRefused) {
    for (int room = 0; room < 20; ++room) {
        EXPECT_EQ(a.create("6144" + std::to_string(100000 + room) + "abcdef", 4, false), 1) << room;
        a.say("leave");
        if (room >= 2)
            passTime(4s);
    }
    EXPECT_FALSE(a.isClosed);
}

/// A random seeker finds a room where players wait, not one that an attacker has padded with seats that are
/// away, nor one with more seats than a match of that table has.
TEST_F(Relaying, SeekersMeetThePlayersWhoWait) {
    constexpr int fourSeats = 4 + 100 + 5; // The game type of the default four-seat table of 100 coins.
    std::set<std::string> waiting;
    for (int player = 0; player < 3; ++player) {
        Caller& waiter = connect();
        EXPECT_EQ(waiter.create("", 4, true, fourSeats), 1);
        waiting.insert(waiter.room["name"]);
    }

    const TestServer::Account attacker = host.signUp("attacker");
    EXPECT_EQ(connect(attacker).create("", 16, true, fourSeats), 400);
    EXPECT_EQ(connect(attacker).create("", 2, true, fourSeats), 400);
    const int share = Limits().visibleRoomsPerAccount;
    for (int room = 0; room < share; ++room) {
        Caller& maker = connect(attacker);
        EXPECT_EQ(maker.create("", 4, true, fourSeats), 1);
        // Players who came and went hold places, the last room's all but one.
        for (int helper = 0; helper < 3 - (room + 1 == share ? 1 : 0); ++helper) {
            Caller& padding = connect();
            EXPECT_EQ(padding.join(maker.room["name"]), helper + 2);
            padding.say("leave");
        }
    }
    EXPECT_EQ(connect(attacker).create("", 4, true, fourSeats), 429)
        << "a bound on one account's visible rooms";

    std::map<std::string, int> seated;
    for (int seeker = 0; seeker < 9; ++seeker) {
        Caller& caller = connect();
        if (caller.ask("join-random", {{"gameType", fourSeats}}) != 404)
            ++seated[caller.room["name"]];
    }
    ASSERT_EQ(seated.size(), 3U);
    for (const auto& [name, seekers] : seated) {
        EXPECT_TRUE(waiting.contains(name)) << name;
        EXPECT_EQ(seekers, 3) << name;
    }
}

/// An attacker's older rooms, padded with seats that came and went, lose to the rooms where real players wait
/// with as many connected.
TEST_F(Relaying, SeekersMeetThePlayersWhoWaitBeforeOlderPaddedRooms) {
    constexpr int fourSeats = 4 + 100 + 5;
    for (const char* attacker : {"attacker", "second attacker"}) {
        const TestServer::Account account = host.signUp(attacker);
        for (int room = 0; room < Limits().visibleRoomsPerAccount; ++room) {
            Caller& maker = connect(account);
            EXPECT_EQ(maker.create("", 4, true, fourSeats), 1);
            Caller& padding = connect();
            EXPECT_EQ(padding.join(maker.room["name"]), 2);
            padding.say("leave");
        }
    }
    expectSeekersToMeetThreeWaitingPlayers(fourSeats);
}

/// Four accounts sit together in each other's visible rooms, three in each, as if players waited there.
TEST_F(Relaying, SeekersMeetThePlayersWhoWaitRatherThanAccountsThatSitInManyRooms) {
    constexpr int fourSeats = 4 + 100 + 5;
    std::vector<TestServer::Account> attackers;
    for (const char* name : {"one", "two", "three", "four"})
        attackers.push_back(host.signUp(name));
    for (std::size_t maker = 0; maker < attackers.size(); ++maker)
        for (int room = 0; room < Limits().visibleRoomsPerAccount; ++room) {
            Caller& owner = connect(attackers[maker]);
            EXPECT_EQ(owner.create("", 4, true, fourSeats), 1);
            for (std::size_t other = 1; other <= 2; ++other)
                EXPECT_EQ(connect(attackers[(maker + other) % attackers.size()]).join(owner.room["name"]),
                          static_cast<int>(other) + 1);
        }
    expectSeekersToMeetThreeWaitingPlayers(fourSeats);
}

/// Three players wait alone at a four-seat table; then two pairs of accounts sit together in visible rooms of
/// it, and, in the second round, leave each room as soon as seekers fill it and make a new one, while the
/// seekers left behind play bots. The players who waited first meet the seekers, and the pairs that walk out
/// on them are soon held back from the tables.
TEST_F(Relaying, SeekersMeetThoseWhoWaitedFirstWhateverPairsOfAccountsDo) {
    for (const bool isLeaving : {false, true}) {
        const int gameType = isLeaving ? 8 : 9;
        std::set<std::string> waiting;
        for (int player = 0; player < 3; ++player) {
            Caller& waiter = connect();
            EXPECT_EQ(waiter.create("", 4, true, gameType), 1);
            waiting.insert(waiter.room["name"]);
        }
        passTime(1s);
        std::vector<std::pair<Caller*, Caller*>> pairs;
        int heldBack = 0;
        const auto sitTogether = [&](std::pair<Caller*, Caller*>& pair) {
            const int made = pair.first->create("", 4, true, gameType);
            heldBack += made == 429;
            if (made == 1) {
                EXPECT_EQ(pair.second->join(pair.first->room["name"]), 2);
            }
        };
        for (int pair = 0; pair < 2; ++pair) {
            pairs.emplace_back(&connect(), &connect());
            sitTogether(pairs.back());
        }
        int walkedOut = 0;
        std::vector<std::string> seatedAt;
        std::map<std::string, std::vector<Caller*>> seekersAt;
        for (int seeker = 0; seeker < 40; ++seeker) {
            Caller& caller = connect();
            if (caller.ask("join-random", {{"gameType", gameType}}) < 400) {
                seatedAt.push_back(caller.room["name"]);
                seekersAt[seatedAt.back()].push_back(&caller);
            }
            for (auto& [first, second] : pairs) {
                if (!isLeaving || !first->room.contains("name") || seekersAt[first->room["name"]].size() < 2)
                    continue;
                first->say("leave");
                second->say("leave");
                const std::string name = std::exchange(first->room, {})["name"];
                ++walkedOut;
                for (Caller* left : seekersAt[name])
                    left->say(R"(set-room {"open":false,"visible":false})");
                std::pair pair(first, second);
                sitTogether(pair);
            }
            passTime(1s);
        }
        ASSERT_GE(seatedAt.size(), 9U) << isLeaving;
        EXPECT_THAT(std::span(seatedAt).first(9), testing::Each(testing::AnyOfArray(waiting))) << isLeaving;
        EXPECT_EQ(heldBack > 0, isLeaving);
        EXPECT_LE(walkedOut, 2 * Relay::walkOutsPerHour) << "each account of a pair walks out on each";
    }
}

/// However an account walks out on the players who came to it, by leaving, by letting its link break or by
/// kicking them, it counts, and a seeker that was kicked is never offered that room again.
TEST_F(Relaying, EveryWayOfWalkingOutCounts) {
    for (const std::string way : {"leave", "break", "kick"}) {
        const TestServer::Account walker = host.signUp("walker " + way);
        for (int table = 0; table <= Relay::walkOutsPerHour; ++table) {
            Caller& maker = connect(walker);
            const int made = maker.create("", 4, true, 20);
            if (table == Relay::walkOutsPerHour) {
                EXPECT_EQ(made, 429) << way;
                break;
            }
            ASSERT_EQ(made, 1) << way;
            Caller& seeker = connect();
            EXPECT_EQ(seeker.ask("join-random", {{"gameType", 20}}), 2) << way;
            if (way == "leave") {
                maker.say("leave");
            } else if (way == "break") {
                maker.breakLink();
                passTime(std::chrono::duration_cast<std::chrono::seconds>(Room::gracePeriod) + 1s);
            } else {
                maker.say("kick 2");
                EXPECT_EQ(connect(seeker.account).ask("join-random", {{"gameType", 20}}), 404)
                    << "a kicked seeker's next search";
                maker.say("leave");
            }
            seeker.say("leave");
        }
    }
}

/// A room whose master kicks a seeker who came to it waits anew, behind a room where a player came later.
TEST_F(Relaying, ARoomThatKicksWhoCameWaitsAnew) {
    EXPECT_EQ(a.create("first", 4, true, 21), 1);
    host.advance(1s);
    EXPECT_EQ(b.create("second", 4, true, 21), 1);
    Caller& kicked = connect();
    EXPECT_EQ(kicked.ask("join-random", {{"gameType", 21}}), 2);
    EXPECT_EQ(kicked.room["name"].get<std::string>(), "first");
    host.advance(1s);
    a.say("kick 2");
    Caller& next = connect();
    EXPECT_EQ(next.ask("join-random", {{"gameType", 21}}), 2);
    EXPECT_EQ(next.room["name"].get<std::string>(), "second");
}

/// A player backs out of a search now and then, alone or after somebody came: it is never held back.
TEST_F(Relaying, APlayerWhoBacksOutOfASearchNowAndThenIsNotHeldBack) {
    for (int search = 0; search < 3 * Relay::walkOutsPerHour; ++search) {
        EXPECT_EQ(a.create("", 4, true), 1) << search;
        if (search % 3 == 0) {
            EXPECT_EQ(b.ask("join-random", {{"gameType", 7}}), 2) << search;
        }
        a.say("leave");
        b.say("leave");
        passTime(std::chrono::minutes(5));
    }
    EXPECT_EQ(a.ask("join-random", {{"gameType", 7}}), 404);
}

/// Of rooms where one connected player each came at once, the seeker goes where fewer seats are held by
/// players who are away; of rooms where players came at different times, to the one who waited longest.
TEST_F(Relaying, ARandomJoinTakesTheRoomWhereAPlayerHasWaitedLongest) {
    EXPECT_EQ(a.create("older", 4, true), 1);
    EXPECT_EQ(b.join("older"), 2);
    b.say("leave");
    EXPECT_EQ(c.create("younger", 4, true), 1);
    EXPECT_EQ(connect().ask("join-random", {{"gameType", 7}}), 2);
    EXPECT_EQ(callers.back().room["name"], "younger") << "the away seat holds a place";

    host.advance(1s);
    Caller& first = connect();
    EXPECT_EQ(first.create("first", 4, true, 8), 1);
    host.advance(1s);
    EXPECT_EQ(connect().create("second", 4, true, 8), 1);
    for (const char* longest : {"first", "second"}) {
        Caller& seeker = connect();
        EXPECT_EQ(seeker.ask("join-random", {{"gameType", 8}}), 2);
        EXPECT_EQ(seeker.room["name"].get<std::string>(), longest);
        seeker.say("leave");
        host.advance(1s);
        // Who leaves and comes back waits anew.
        first.say("leave");
        EXPECT_EQ(first.join("first"), 1);
    }
}

/// The maker of visible rooms hands each to another of its accounts and leaves: the rooms still count as its.
/// A search that it cancelled, which leaves an empty room, does not.
TEST_F(Relaying, VisibleRoomsCountForTheirMakerWhoeverHoldsThem) {
    constexpr int fourSeats = 4 + 100 + 5;
    const int share = Limits().visibleRoomsPerAccount;
    for (int room = 0; room <= share; ++room) {
        Caller& maker = connect(a.account);
        EXPECT_EQ(maker.create("", 4, true, fourSeats), room < share ? 1 : 429) << room;
        if (room == share)
            break;
        EXPECT_EQ(connect(b.account).join(maker.room["name"]), 2);
        maker.say("leave");
    }
    for (int search = 0; search <= share; ++search) {
        EXPECT_EQ(c.create("", 4, true, fourSeats), 1) << search;
        c.say("leave");
    }
}

/// A game type counts only as a whole number, for the table's seats and for random players alike: 109.0
/// would pass as no table's and be found as table 109's.
TEST_F(Relaying, AGameTypeIsReadAsAWholeNumberOnly) {
    constexpr int fourSeats = 4 + 100 + 5;
    const auto create = [this](const Json& gameType, bool isVisible) {
        return connect().ask("create", {{"name", ""},
                                        {"maxPlayers", 16},
                                        {"visible", isVisible},
                                        {"playerTtl", 0},
                                        {"emptyRoomTtl", 6000},
                                        {"properties", {{"gameType", gameType}}}});
    };
    const std::tuple<Json, bool, int> cases[]{
        {109.0, true, 400}, {"109", true, 400}, {Json::array({109}), true, 400},
        {109, true, 400},   {"109", false, 1},  {109.0, false, 1},
    };
    for (const auto& [gameType, isVisible, outcome] : cases)
        EXPECT_EQ(create(gameType, isVisible), outcome) << gameType.dump() << ' ' << isVisible;
    Caller& hidden = callers.back(); // Its room's game type is 109.0.
    Caller& other = connect();
    hidden.heard();
    hidden.say(R"(set-room {"visible":true})");
    EXPECT_THAT(hidden.heard(), ElementsAre(R"(room {"properties":{}})")) << "it stays hidden";
    EXPECT_EQ(connect().ask("join-random", {{"gameType", fourSeats}}), 404);
    EXPECT_EQ(other.create("", 4, true, fourSeats), 1);
    EXPECT_EQ(connect().ask("join-random", {{"gameType", fourSeats}}), 2) << "a whole number matches";
}

/// The game hides a room as it starts a match with fewer players than the table's seats, and changes its
/// seats first.
TEST_F(Relaying, AVisibleRoomKeepsTheSeatsOfItsTable) {
    constexpr int twoSeats = 2 + 100 + 5;
    constexpr int fourSeats = 4 + 100 + 5;
    a.create("r", 4, true, fourSeats);
    b.join();
    const struct {
        const char* change;
        const char* notice;
    } cases[] = {
        {R"({"maxPlayers":2})", R"(room {"properties":{},"visible":false,"maxPlayers":2})"},
        {R"({"open":false})", R"(room {"properties":{},"open":false})"},
        {R"({"visible":false})", R"(room {"properties":{},"visible":false})"},
        {R"({"visible":true,"open":true})", R"(room {"properties":{},"open":true})"},
        {R"({"visible":true,"maxPlayers":4})", R"(room {"properties":{},"visible":true,"maxPlayers":4})"},
        {R"({"visible":true,"maxPlayers":16})", R"(room {"properties":{},"visible":false,"maxPlayers":16})"},
    };
    for (const auto& [change, notice] : cases) {
        a.say(std::string("set-room ") + change);
        EXPECT_THAT(b.heard(), ElementsAre(notice)) << change;
    }
    EXPECT_EQ(connect().ask("join-random", {{"gameType", fourSeats}}), 404);
    EXPECT_EQ(connect().create("", 4, false, twoSeats), 1) << "a hidden room has the seats that it likes";
}

/// Fifteen accounts in a friends room of sixteen, one of them its master, raise all that they can, to all or
/// to the master; the player who acknowledges as the game does, with its pings, plays on, and those who sent
/// more than the room holds go.
TEST_F(Relaying, FloodersCannotPutOutAPlayerWhoKeepsUp) {
    const std::string chunk(15'000, 'x');
    // The room's maker keeps up, or is one of fifteen flooders and master.
    for (const auto& [verb, isMasterFlooding] :
         {std::pair("to-all", false), {"to-master", false}, {"to-all", true}, {"to-master", true}}) {
        const std::string room = std::string(verb) + (isMasterFlooding ? " by the master" : "");
        Caller& owner = connect();
        owner.create(room, 16, false);
        Caller& player = connect();
        player.join(room);
        std::vector<Caller*> flooders;
        if (isMasterFlooding)
            flooders.push_back(&owner);
        for (int count = 0; count < 14; ++count) {
            flooders.push_back(&connect());
            flooders.back()->join(room);
        }
        int flooding = 0;
        for (int second = 0; second < 15; ++second) {
            for (Caller* flooder : flooders)
                for (int count = 0; count < (second == 0 ? 12 : 1) && !flooder->isClosed; ++count)
                    flooder->say(std::string(verb) + ' ' + std::to_string(flooder->seen) + " 1 " + chunk);
            owner.say("ping " + std::to_string(owner.seen));
            if (second % 3 == 2)
                player.say("ping " + std::to_string(player.seen));
            host.advance(1s);
        }
        for (Caller* flooder : flooders)
            flooding += flooder->isClosed;
        EXPECT_FALSE(player.isClosed) << room;
        EXPECT_TRUE(isMasterFlooding || !owner.isClosed) << room;
        EXPECT_GT(flooding, 0) << room;
        player.heard();
        player.say("to-all " + std::to_string(player.seen) + " 2 still here");
        EXPECT_THAT(player.heard(), Contains(testing::EndsWith(" still here"))) << room;
    }
}

/// An operator who blocks a player while it plays stops it on every connection within the relay's look.
TEST_F(Relaying, ABlockedPlayerIsPutOutAtOnce) {
    seatAll();
    Caller& second = connect(a.account);
    b.heard();
    host.advance(Relay::sweepInterval);
    server::Database operatorsTool(host.folder.path / "ludo.sqlite", host.date());
    operatorsTool.run("UPDATE accounts SET is_blocked = 1 WHERE id = ?", {a.account.id});
    host.advance(Relay::sweepInterval);
    EXPECT_THAT(a.heard(), Contains("closing AuthenticationFailed"));
    EXPECT_THAT(second.heard(), Contains("closing AuthenticationFailed"));
    EXPECT_THAT(b.heard(), ElementsAre("master 2", "gone 1"));

    // Written by the server itself, the block is seen as the player next asks for a room.
    host.logic->database().run("UPDATE accounts SET is_blocked = 1 WHERE id = ?", {c.account.id});
    c.heard();
    c.say(R"(join {"name":"r"})");
    EXPECT_THAT(c.heard(), ElementsAre("closing AuthenticationFailed"));
    b.say("to-all " + std::to_string(b.seen) + " 2 on we go");
    EXPECT_FALSE(b.isClosed);
}

/// Room limits that a test can reach.
class RelayingWithinLimits : public Relaying {
protected:
    static constexpr Limits limits{.relayBacklogBytes = 1 << 20,
                                   .accountBacklogBytes = 256 << 10,
                                   .addressBacklogBytes = 512 << 10,
                                   .roomsPerAddress = 4,
                                   .roomsPer56 = 6,
                                   .roomsPer48 = 8,
                                   .livingRoomsPer48 = 10};

    RelayingWithinLimits() : Relaying(limits) {}

    /// Until seats that acknowledge nothing are late, and the relay has looked for late seats since.
    static constexpr auto untilLateSeatsAreLookedFor =
        std::chrono::duration_cast<std::chrono::seconds>(Room::acknowledgementTime + Relay::sweepInterval) +
        2s;

    /// Fills rooms whose readers never acknowledge, each with a little less than `bytes`.
    std::vector<Caller*> hoard(int rooms, std::size_t bytes, const std::function<Caller&()>& reader) {
        std::vector<Caller*> readers;
        const std::string chunk(15'000, 'x');
        for (int room = 0; room < rooms; ++room) {
            Caller& writer = connect();
            writer.create("", 2);
            readers.push_back(&reader());
            readers.back()->join(writer.room["name"]);
            for (std::size_t sent = chunk.size(); sent < bytes; sent += chunk.size())
                writer.say("to-all " + std::to_string(writer.seen) + " 1 " + chunk);
        }
        return readers;
    }

    /// Everyone pings as the game does, except the readers, who acknowledge nothing.
    void keepUp(const std::vector<Caller*>& readers, std::chrono::seconds time) {
        for (; time > 0s; --time) {
            for (Caller& caller : callers)
                caller.say("ping " + std::to_string(std::ranges::count(readers, &caller) ? 0 : caller.seen));
            host.advance(1s);
        }
    }
};

/// Fresh accounts spread over many addresses of one network, each making the first room of its own, which no
/// address pays for: the network holds no more than its share of the room table, and everyone else plays on.
TEST_F(RelayingWithinLimits, OneNetworkHoldsOnlyItsShareOfTheRoomTable) {
    const std::function<std::string(int)> networks[] = {
        [](int count) { return "2001:db8:5:" + std::to_string(count) + "00::1"; },
        [](int count) { return "198.51.100." + std::to_string(count); }};
    for (const auto& addressOf : networks) {
        std::vector<int> made;
        for (int count = 0; count < limits.livingRoomsPer48 + 2; ++count)
            made.push_back(connectFrom(addressOf(count)).create("", 2, false));
        EXPECT_EQ(std::ranges::count(made, 1), limits.livingRoomsPer48) << addressOf(0);
        EXPECT_THAT(std::span(made).last(2), testing::Each(429)) << addressOf(0);
    }
    EXPECT_EQ(connectFrom("2001:db8:6::1").create("", 2, false), 1) << "another /48";
    EXPECT_EQ(connectFrom("198.51.101.1").create("friends", 4, false), 1) << "another /24";
    EXPECT_EQ(connectFrom("198.51.100.1").join("friends"), 2) << "joining is not making";
    EXPECT_EQ(connect().create("", 2), 1) << "loopback is exempt";

    for (Caller& caller : callers)
        caller.say("leave");
    passTime(7s);
    EXPECT_EQ(connectFrom("198.51.100.1").create("", 2), 1) << "a room that has ended counts no more";
}

/// Forty-eight networks, each within every limit, make all the rooms that they can: the table keeps a place
/// for a network that holds few, and a player of another network makes its room.
TEST_F(RelayingWithinLimits, ManyNetworksLeaveRoomInTheTableForOthers) {
    Limits fewRooms = limits;
    fewRooms.livingRooms = 200;
    fewRooms.livingRoomsPer48 = 200;
    fewRooms.roomsPerAccount = 200;
    fewRooms.roomsPerAddress = fewRooms.roomsPer56 = fewRooms.roomsPer48 = 200;
    TestServer table(fewRooms);
    std::deque<Caller> attackers;
    for (int network = 0; network < 48; ++network)
        attackers.emplace_back(table, table.signUp("attacker " + std::to_string(network)), "1",
                               "2001:db8:" + std::to_string(network + 100) + "::1");
    int made = 0;
    for (bool isMaking = true; isMaking;) {
        isMaking = false;
        for (Caller& attacker : attackers)
            if (attacker.create("", 2, false) == 1) {
                attacker.say("leave");
                isMaking = true;
                ++made;
            }
    }
    EXPECT_LT(made, fewRooms.livingRooms);
    EXPECT_EQ(Caller(table, table.signUp("player"), "1", "198.51.100.7").create("", 2, false), 1)
        << "another network";
    EXPECT_EQ(attackers.front().create("", 2, false), 503) << "the attackers are at their share";
}

/// One user behind a shared address makes all the rooms that it can: the address is slowed, and a neighbour
/// behind it still makes its room at once, and a second one at the address's rate.
TEST_F(RelayingWithinLimits, AnAddressThatMakesManyRoomsSlowsOnlyItself) {
    Caller& attacker = connectFrom("203.0.113.7");
    std::vector<int> made;
    for (int room = 0; room < 8; ++room) {
        made.push_back(attacker.create("", 2, false));
        attacker.say("leave");
    }
    // Its first living room is free, the rest are the address's allowance.
    EXPECT_THAT(made, ElementsAre(1, 1, 1, 1, 1, 429, 429, 429));

    Caller& neighbour = connectFrom("::ffff:203.0.113.7");
    EXPECT_EQ(neighbour.create("ours", 2, false), 1) << "a first room, however fast the other asks";
    EXPECT_EQ(b.join("ours"), 2);
    neighbour.say("leave");
    EXPECT_EQ(neighbour.create("", 2, false), 429) << "a second living room is the address's";
    passTime(std::chrono::ceil<std::chrono::seconds>(AddressAllowance::hour / limits.roomsPerAddress));
    EXPECT_EQ(neighbour.create("", 2, false), 1) << "the allowance refills";
}

/// Rooms whose readers have not acknowledged yet fill the relay's budget: the account that raised the most
/// goes, the rest play on.
TEST_F(RelayingWithinLimits, TheRelaysBacklogHasABudget) {
    a.create("r", 2);
    b.join("r");
    std::vector<Caller*> writers;
    std::vector<Caller*> readers;
    const std::string chunk(15'000, 'x');
    for (int room = 0; room < 10; ++room) {
        writers.push_back(&connect());
        writers.back()->create("", 2);
        readers.push_back(&connect());
        readers.back()->join(writers.back()->room["name"]);
        for (int count = 0; count < 12 - room; ++count)
            writers.back()->say("to-all " + std::to_string(writers.back()->seen) + " 1 " + chunk);
    }
    for (int second = 0; second < 5; ++second) {
        a.say("to-all " + std::to_string(a.seen) + " 3 " + chunk);
        for (Caller* honest : {&b, &c})
            honest->say("ping " + std::to_string(honest->seen));
        for (Caller* writer : writers)
            writer->say("ping " + std::to_string(writer->seen));
        for (Caller* reader : readers)
            reader->say("ping 0");
        host.advance(1s);
    }
    EXPECT_TRUE(writers.front()->isClosed) << "the account that raised the most";
    EXPECT_FALSE(writers.back()->isClosed);
    EXPECT_EQ(std::ranges::count_if(readers, &Caller::isClosed), 0) << "nobody is late yet";
    EXPECT_FALSE(a.isClosed);
    EXPECT_FALSE(b.isClosed);
    b.heard();
    a.say("to-all " + std::to_string(a.seen) + " 2 on we go");
    EXPECT_THAT(b.heard(), Contains("event 2 1 1 on we go"));
}

/// The attacker raises more in the players' room than each of its own rooms holds. The budget falls on its
/// seats, which are late, and not on the players, who acknowledge in time.
TEST_F(RelayingWithinLimits, TheBudgetFallsOnTheSeatsThatHoldBack) {
    a.create("r", 3);
    b.join("r");
    c.join("r");
    const std::vector<Caller*> readers = hoard(22, 46'000, [this]() -> Caller& { return connect(); });
    keepUp(readers, std::chrono::duration_cast<std::chrono::seconds>(Room::acknowledgementTime) + 2s);
    for (int count = 0; count < 8; ++count)
        c.say("to-all " + std::to_string(c.seen) + " 1 " + std::string(15'000, 'x'));
    EXPECT_GT(std::ranges::count_if(readers, &Caller::isClosed), 0);
    for (const Caller* player : {&a, &b, &c})
        EXPECT_FALSE(player->isClosed) << player->account.id;
    b.heard();
    a.say("to-all " + std::to_string(a.seen) + " 2 on we go");
    EXPECT_THAT(b.heard(), Contains("event 2 1 1 on we go"));
}

/// Accounts of six networks each raise bytes that are left unacknowledged, all within the time that a seat
/// may take to acknowledge: in rooms of their own, or in rooms where another account holds them after the
/// raiser has left. Then two of them burst in a room of two players who acknowledge as the game does. The
/// budget falls on the accounts that raised the most, gone or not, and never on the players.
TEST_F(RelayingWithinLimits, FreshBytesSpendTheBudgetOfThoseWhoRaisedThem) {
    for (const bool isRaiserLeaving : {false, true}) {
        const std::string name = isRaiserLeaving ? "left" : "alone";
        Caller& first = connect();
        Caller& second = connect();
        first.create(name, 4);
        second.join(name);
        for (int network = 1; network <= (isRaiserLeaving ? 12 : 6); ++network)
            for (int account = 1; account <= (isRaiserLeaving ? 8 : 6); ++account) {
                const std::string prefix =
                    "2001:db8:" + std::to_string(network + (isRaiserLeaving ? 10 : 0)) + ":" +
                    std::to_string(account);
                Caller& raiser = connectFrom(prefix + "::1");
                raiser.create("", 2, false);
                if (isRaiserLeaving)
                    connectFrom(prefix + "::2").join(raiser.room["name"]);
                for (int count = 0; count < 2; ++count)
                    raiser.say("to-all 0 1 " + std::string(12'000, 'x'));
                if (isRaiserLeaving)
                    raiser.say("leave");
            }
        std::vector<Caller*> bursters;
        for (const char* address : {"2001:db8:1:7::1", "2001:db8:2:7::1"}) {
            bursters.push_back(&connectFrom(address));
            EXPECT_GT(bursters.back()->join(name), 2);
        }
        for (int count = 0; count < 10; ++count)
            for (Caller* burster : bursters)
                burster->say("to-all " + std::to_string(burster->seen) + " 1 " + std::string(15'000, 'x'));
        for (int time = 0; time < 6; ++time) {
            if (time % 3 == 2)
                for (Caller* player : {&first, &second})
                    player->say("ping " + std::to_string(player->seen));
            host.advance(1s);
        }
        for (const Caller* player : {&first, &second})
            EXPECT_FALSE(player->isClosed) << name;
        EXPECT_THAT(bursters, Contains(testing::Field(&Caller::isClosed, true))) << name;
        second.heard();
        first.say("to-all " + std::to_string(first.seen) + " 2 on we go");
        EXPECT_THAT(second.heard(), Contains("event 2 1 1 on we go")) << name;
        for (Caller& caller : callers)
            caller.breakLink();
        host.advance(Room::gracePeriod + 1s);
    }
}

/// Players who never hear the events for the master have nothing to acknowledge of them.
TEST_F(RelayingWithinLimits, EventsForTheMasterHoldNobodyElseBack) {
    seatAll();
    for (int second = 0; second < 20; ++second) {
        c.say("to-master " + std::to_string(c.seen) + " 1 " + std::string(15'000, 'x'));
        keepUp({}, 1s);
    }
    EXPECT_FALSE(b.isClosed);
    EXPECT_FALSE(c.isClosed);
    EXPECT_EQ(
        std::ranges::count_if(a.heard(), [](const std::string& frame) { return frame.starts_with("gone"); }),
        0);
}

/// Free accounts do not lift the cap of one address, nor many addresses that of one account; a player
/// elsewhere whose link has broken keeps its seat.
TEST_F(RelayingWithinLimits, LateSeatsHoldBackOnlyTheirShareOfAnAccountOrAnAddress) {
    const struct {
        const char* what;
        int rooms;
        bool isOneAccount;
        const char* address;
        long dropped; ///< Until what the rest hold fits.
    } cases[] = {
        {"one account", 5, true, "127.0.0.1", 3},
        {"one account, several addresses", 5, true, nullptr, 3},
        {"one address", 7, false, "203.0.113.9", 2},
    };
    for (const auto& [what, rooms, isOneAccount, address, dropped] : cases) {
        const TestServer::Account attacker = host.signUp(what);
        int reader = 0;
        const std::vector<Caller*> readers = hoard(rooms, 96'000, [&]() -> Caller& {
            const std::string own = address ? address : "198.51.100." + std::to_string(++reader);
            return connect(isOneAccount ? std::optional(attacker) : std::nullopt, "1", own);
        });
        Caller& away = *hoard(1, 96'000, [this]() -> Caller& { return connectFrom("192.0.2.1"); }).front();
        away.breakLink();
        keepUp(readers, untilLateSeatsAreLookedFor);
        EXPECT_EQ(std::ranges::count_if(readers, &Caller::isClosed), dropped) << what;
        Caller& back = connect(away.account, "1", "192.0.2.1");
        EXPECT_EQ(back.ask("rejoin", {{"name", away.room["name"]}, {"seen", away.seen}}), 2) << what;
        for (Caller* caller : readers)
            caller->breakLink();
        back.breakLink();
        keepUp({}, std::chrono::duration_cast<std::chrono::seconds>(Room::gracePeriod));
    }
}

/// Three accounts of one network spread their bytes over seats each smaller than a neighbour's, whose link
/// has broken: the network's share falls on theirs.
TEST_F(RelayingWithinLimits, ANetworkOverItsShareDropsTheAccountsThatHoldTheMostThere) {
    std::vector<Caller*> readers;
    for (int attacker = 0; attacker < 3; ++attacker) {
        const TestServer::Account account = host.signUp("attacker " + std::to_string(attacker));
        const std::string address = "203.0.113." + std::to_string(attacker + 1);
        for (Caller* reader : hoard(2, 96'000, [&]() -> Caller& { return connect(account, "1", address); }))
            readers.push_back(reader);
    }
    Caller& away = *hoard(1, 150'000, [this]() -> Caller& { return connectFrom("203.0.113.200"); }).front();
    away.breakLink();
    keepUp(readers, untilLateSeatsAreLookedFor);
    EXPECT_EQ(std::ranges::count_if(readers, &Caller::isClosed), 2) << "until what the rest hold fits";
    Caller& back = connect(away.account, "1", "203.0.113.200");
    EXPECT_EQ(back.ask("rejoin", {{"name", away.room["name"]}, {"seen", away.seen}}), 2);
}

} // namespace
} // namespace server
