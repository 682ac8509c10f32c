#pragma once

#include "engine/world.hpp"

/// How long the machine has been running. This form counts on the `World`'s clock; the desktop's own comes
/// from `installSystemServices`.
class Uptime {
public:
    virtual ~Uptime() = default;

    /// Changes whenever `elapsed` starts again from zero.
    virtual QString bootId() const { return QStringLiteral("clock"); }
    virtual Ticks elapsed() const { return World::current().clock().now(); }
};

class SystemUptime final : public Uptime {
public:
    QString bootId() const override;
    Ticks elapsed() const override;
};

/// The local time as it would be had nobody set the clock since the machine started, across runs of the game
/// too.
QDateTime unbiasedNow();
