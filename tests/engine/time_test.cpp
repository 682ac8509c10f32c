/*
 * Runs waits, tasks, delayed calls, fixed steps and frames on a simulated clock and checks how
 * often each came due. Each test gets a fresh client and a behaviour whose counters record what
 * ran; it starts work there, advances the client and compares the counters. What is switched on or
 * started before an `advance` decides the expected numbers.
 */
#include "engine/scene/behaviour.hpp"
#include "engine/time/tween.hpp"
#include "support/test_client.hpp"

using testing::ElementsAre;

namespace {

struct Ticker : Behaviour {
    using Behaviour::setWantsFixedSteps;
    using Behaviour::setWantsFrames;

    void onFixedStep() override { ++steps; }
    void onFrame(Seconds elapsed) override { framed += elapsed; }

    Task count(Seconds period, TimeBase base = TimeBase::Game) {
        while (true) {
            co_await wait(period, base);
            ++ticks;
        }
    }

    TaskOf<int> answer(bool fails) {
        co_await wait(1s);
        if (fails)
            throw std::runtime_error("inner");
        co_return 42;
    }

    Task ask(bool fails) { ticks = co_await answer(fails); }

    Task stopItself() {
        // The stop does not cut the body off here: it runs on to the next `co_await` and is not
        // resumed, so only the first increment counts.
        stopTask("self");
        ++ticks;
        co_await wait(1s);
        ++ticks;
    }

    int ticks = 0;
    int steps = 0;
    Seconds framed{};
};

struct Time : testing::Test {
    TestClient client;
    Ticker* ticker = client.world().create<Ticker>();
};

} // namespace

TEST_F(Time, WaitsDoNotDriftWhenFramesFallBetweenThem) {
    ticker->setWantsFrames(true);
    ticker->startTask(ticker->count(25ms));
    client.advance(100.02s);
    // 100.02 s / 25 ms is 4000.8, so 4000 waits have ended; lateness carried from one wait into
    // the next would lose ticks.
    EXPECT_EQ(ticker->ticks, 4000);
}

TEST_F(Time, GameTimeFollowsTheScaleAndPausesWhileRealTimeGoesOn) {
    auto* real = client.world().create<Ticker>();
    real->startTask(real->count(1s, TimeBase::Real));
    ticker->startTask(ticker->count(1s));
    client.world().loop().setTimeScale(0);
    client.advance(3s);
    client.world().loop().setTimeScale(2);
    client.advance(2s);
    // Game time ran 3 × 0 + 2 × 2 = 4 s, real time 3 + 2 = 5 s.
    EXPECT_EQ(std::pair(ticker->ticks, real->ticks), std::pair(4, 5));

    client.world().setPaused(true);
    client.advance(100s);
    client.world().setPaused(false);
    client.advance(100ms);
    EXPECT_EQ(std::pair(ticker->ticks, real->ticks), std::pair(4, 6)) << "a pause is not made up for";
}

TEST_F(Time, StepsAndFramesCountOnlyFromWhenTheyAreWanted) {
    client.advance(10s);
    ticker->setWantsFixedSteps(true);
    ticker->setWantsFrames(true);
    client.advance(1.01s);
    // One step each 20 ms; the 10 s before the switch would have added 500.
    EXPECT_EQ(ticker->steps, 50);
    EXPECT_NEAR(ticker->framed.count(), 1, 0.02);
}

TEST_F(Time, AFrameThatStallsIsNotMadeUpForInOneBurst) {
    ticker->setWantsFixedSteps(true);
    ticker->invoke("stall", 1s, [&] { client.simulation().clock().advance(30s); });
    client.advance(1s);
    client.advance(1s);
    // Two seconds hold about 100 steps; the 30 s stall would add 1500.
    EXPECT_LT(ticker->steps, 120);
}

TEST_F(Time, TheLoopSleepsWhileNothingIsDue) {
    client.advance(1s);
    ticker->startTask(ticker->count(10s));
    int wakeUps = 0;
    // Never true, so all 60 s pass while it counts its own calls; the task is due six times in
    // them.
    client.advanceUntil([&] { return ++wakeUps < 0; }, 60s);
    EXPECT_LT(wakeUps, 10);
}

TEST_F(Time, NestedTasksPassResultsAndErrorsUp) {
    ticker->startTask(ticker->ask(false));
    ticker->startTask(ticker->ask(true));
    client.advance(1s);
    // The failing task throws before it assigns, so 42 stays.
    EXPECT_EQ(ticker->ticks, 42);
    EXPECT_THAT(client.takeErrors(), ElementsAre("inner"));
}

TEST_F(Time, TasksStopByNameByThemselvesAndWithTheirOwner) {
    ticker->startTask("ask", ticker->ask(false));
    EXPECT_TRUE(ticker->isTaskRunning("ask"));
    ticker->stopTask("ask");
    ticker->startTask("self", ticker->stopItself());
    auto* other = client.world().create<Ticker>();
    // Counts on `ticker` but belongs to `other`, so ticks after the owner's end would show.
    other->startTask(ticker->count(1s));
    other->destroy();
    client.advance(5s);
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Time, ARepeatingCallSurvivesAnErrorAndCanCancelItself) {
    ticker->invokeRepeating("poll", 1s, 100ms, [&] {
        if (++ticker->ticks == 1)
            throw std::runtime_error("once");
        if (ticker->ticks == 3)
            ticker->cancelInvoke("poll");
    });
    client.advance(5s);
    // The calls at 1, 1.1 and 1.2 s: the throw in the first does not end the series, the third
    // does.
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_THAT(client.takeErrors(), ElementsAre("once"));
}

TEST_F(Time, ATweenEndsOnTimeAtItsTarget) {
    QQuickItem item;
    ticker->startTask("move", tweenProperty(&item, "x", 100, 1s, QEasingCurve::Linear));
    client.advance(500ms);
    EXPECT_NEAR(item.x(), 50, 2);
    client.advance(520ms);
    EXPECT_EQ(item.x(), 100);
    EXPECT_FALSE(ticker->isTaskRunning("move"));
}
