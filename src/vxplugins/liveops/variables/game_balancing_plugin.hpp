#pragma once

#include <QString>

#include <functional>

namespace VXPlugins::GameBalancing {

class GameBalancingPlugin {
public:
    static void Initialize(const QString&, bool, std::function<void()> callback, bool) { callback(); }
};

} // namespace VXPlugins::GameBalancing
