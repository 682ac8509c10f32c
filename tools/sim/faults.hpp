#pragma once

#include "visitor.hpp"

#include <deque>

/// The seeded misfortunes of one online match. It also holds the game to its promise that a link which is
/// back within ten seconds keeps its seat.
class Faults {
public:
    Faults(std::deque<Visitor>& visitors, std::uint64_t seed);

    /// To be called a few times a second. Throws when the promise is broken.
    void step();
    bool isAnyUnderWay() const;
    /// What has happened so far, for the report of a failure.
    QString story() const { return story_.join("; "); }

private:
    enum class Kind { Break, Outage, Stall, Pause, Idle, Quit };
    enum class Victim { Anybody, Master, BotDriver };
    /// A fault comes some time after the first client has reached its phase.
    enum Phase { SettingOut, Announced, Playing, LastMoves, PhaseCount };

    struct Fault {
        Kind kind;
        Victim victim;
        Phase phase;
        Seconds delay;
        Seconds length;
        Visitor* struck = nullptr;
        Ticks end{};
        bool isOver = false;
        bool promisesSeat = false;
    };

    Fault draw();
    void notePhases();
    Visitor* choose(Victim victim);
    void strike(Fault& fault, Visitor& visitor);
    void lift(Fault& fault);
    void checkPromise(Fault& fault);
    Ticks now() const { return visitors_.front().client.simulation().clock().now(); }

    std::deque<Visitor>& visitors_;
    Random random_;
    std::vector<Fault> faults_;
    std::array<std::optional<Ticks>, PhaseCount> phaseStarts_;
    QStringList story_;
};
