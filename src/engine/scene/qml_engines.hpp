#pragma once

#include <QQmlEngine>

#include <memory>
#include <vector>

/// QML engines that finished `World`s leave for the next ones of the process. An engine keeps the types that
/// it has loaded, so a `World` that takes one makes its scenes without loading them again. A program that
/// starts many clients one after another, such as a simulation, holds one of these for all of them.
class QmlEngines {
public:
    QmlEngines() = default;
    QmlEngines(const QmlEngines&) = delete;
    QmlEngines& operator=(const QmlEngines&) = delete;

    /// An engine that an earlier `World` gave back, or null.
    std::unique_ptr<QQmlEngine> take();
    /// Takes an engine whose objects are all gone. Its singletons stay: the next `World` makes them follow
    /// it.
    void giveBack(std::unique_ptr<QQmlEngine> engine);

private:
    std::vector<std::unique_ptr<QQmlEngine>> idle_;
};
