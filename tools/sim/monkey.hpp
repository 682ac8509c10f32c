#pragma once

#include "companion.hpp"
#include "run.hpp"

/// Somebody who does anything that a player can, from the first run on, while the server comes and goes.
///
/// Blind chance would seldom get past a gate or to the end of a match. So they prefer what they have tapped
/// least, often have an errand in mind, and now and then play a board properly.
class Monkey {
public:
    explicit Monkey(const Run& run);

    /// One tap, key, text, pause, wait or change of the network. Throws what has gone wrong.
    void step();
    /// Throws unless the menu can be reached from here without closing the game.
    void goHome();

    Seconds elapsed() { return simulation_.clock().now(); }
    /// The last things done, for a failure's report.
    QString story() const { return story_.join(", "); }

private:
    void touchSomething();
    void followErrand();
    void pressKey();
    void pause();
    void idle();
    void playProperly();
    void disturb();

    void chooseErrand();
    QQuickItem* chooseControl(const QList<QQuickItem*>& controls);
    void use(QQuickItem* control);
    void takeWayOut();
    bool isHome() const { return client_.canTap("btnOnline"); }
    bool oneIn(int count) { return random_.range(0, count) == 0; }
    Seconds upTo(Seconds longest);
    void pass(Seconds time);
    void note(const QString& deed);

    const Run& run_;
    Random random_;
    Simulation simulation_;
    GameClient client_;
    SimulatedPerson player_;
    Companion companion_;
    QStringList errand_; ///< The controls still to be used.
    std::map<QString, int> uses_;
    QStringList story_;
    bool isServerUp_ = true;
};
