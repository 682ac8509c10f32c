/*
 * Rolls the simulated die and compares what is reported, on screen, by signal or to a running
 * match, with the face that its pose shows on top. The pose is judged by pipsOnTop, independently
 * of the detector under test. The first two tests use the die's own scene, and the last lays that
 * scene over a match.
 */
#include "dev/physics_die/dice_value_detector.hpp"
#include "dev_client.hpp"
#include "match/turns/match_events.hpp"
#include "support/test_game.hpp"

namespace {

/// 0 when the die does not lie flat.
int pipsOnTop(const die::Pose& pose) {
    // Turns each face's normal by the die's orientation; above 0.99 it is within about 8 degrees
    // of straight up.
    for (const die::Face& face : die::faces)
        if ((pose.orientation * face.normal).y() > 0.99)
            return face.pips;
    return 0;
}

} // namespace

TEST(PhysicsDie, ReportsTheFaceThatLiesOnTop) {
    DevClient client("PhysicsDieScene");
    DieBody& body = *DiceValueDetector::SharedInstance()->Dice;
    std::set<int> values;
    // The die turns to the fast material from five radians a second.
    const RollDice& look = *client.world().find<RollDice>();
    std::set<bool> spins;
    body.moved.subscribe(&body, [&] {
        const bool isFast = body.angularSpeed() >= 5;
        spins.insert(isFast);
        EXPECT_EQ(body.view->material(), isFast ? look.fastWheelMaterial : look.slowWheelMaterial);
    });

    for (int roll = 0; roll < 40; ++roll) {
        EXPECT_EQ(body.pose().position, QVector3D(-231, 15, -341));
        client.tap("btnRoll");
        ASSERT_TRUE(client.advanceUntil([&] { return client.canTap("btnReset"); }, 7s));
        const int top = pipsOnTop(body.pose());
        EXPECT_EQ(client.text("result"), "You rolled a " + QString::number(top));
        // A die that lies flat has its centre half an edge above the floor.
        EXPECT_NEAR(body.pose().position.y(), die::halfSize, 0.1);
        values.insert(top);
        client.tap("btnReset");
        client.advance(1s);
    }
    // A fair die misses some face in forty rolls only about 0.4 percent of the time. A 0 from a
    // tilted die would fail here too.
    EXPECT_EQ(values, std::set({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(spins, std::set({false, true}));
}

TEST(PhysicsDie, ARollFromTheFloorEndsAtItsFirstStep) {
    DevClient client("PhysicsDieScene");
    DiceValueDetector& detector = *DiceValueDetector::SharedInstance();
    detector.RollDice();
    client.advance(10s);

    std::vector<int> values;
    // Connected only after the first roll is over, so that its value does not count.
    QObject::connect(&detector, &DiceValueDetector::submitted, [&](int value) { values.push_back(value); });
    detector.RollDice();
    client.advance(5s);
    // The value is due between 5 and 5.1 seconds after the roll.
    EXPECT_THAT(values, testing::IsEmpty());
    client.advance(100ms);
    EXPECT_THAT(values, testing::ElementsAre(pipsOnTop(detector.Dice->pose())));
}

TEST(PhysicsDie, RollsForAMatchThatIsRunning) {
    TestGame game;
    game.playLocal();
    game.advance(3s);
    std::vector<int> faces;
    MatchEvents::instance().rolled.subscribe(&game.world(), [&](Colour, int face) { faces.push_back(face); });

    Scenes& scenes = game.world().scenes();
    scenes.instantiate(Scenes::sourceOf("Ludo.Dev", "PhysicsDieScene"), scenes.overlay());
    game.advance(100ms);
    game.tap("btnRoll");
    game.advance(7s);
    EXPECT_THAT(faces, testing::ElementsAre(pipsOnTop(DiceValueDetector::SharedInstance()->Dice->pose())));
}
