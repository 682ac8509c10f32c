#pragma once

#include "engine/world.hpp"

#include <QHash>

namespace VXPlugins {

/// Values that win over the server's and the shipped ones, for tests and simulations. A null value hides
/// the variable.
struct VariableOverrides {
    QHash<QString, QString> values;
};

inline void overrideVariable(World& world, const QString& name, const QString& value) {
    world.local<VariableOverrides>().values[name] = value;
}

} // namespace VXPlugins
