#pragma once

#include "engine/world.hpp"

namespace VXPlugins::Utilities {

/// Runs from its making, also through a pause, and ignores changes of the player's clock.
class Stopwatch {
public:
    qint64 milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(World::current().clock().now() - start_)
            .count();
    }
    QString millisText() const { return QString::number(milliseconds()); }
    QString secondsText() const { return QString::number(static_cast<double>(milliseconds()) / 1000); }

private:
    Ticks start_ = World::current().clock().now();
};

} // namespace VXPlugins::Utilities
