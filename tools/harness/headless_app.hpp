#pragma once

#include "engine/scene/qml_engines.hpp"

#include <QGuiApplication>

#include <memory>

/// The application object of a program that needs no display. QML animations stand still in it until asked.
class HeadlessApp {
public:
    HeadlessApp(int& argc, char** argv);
    ~HeadlessApp();

    /// Plays QML animations on by that many milliseconds, at once.
    static void runAnimations(int milliseconds);
    /// The engines that the clients of this program pass on to each other, or null without an application.
    static QmlEngines* engines();

private:
    std::unique_ptr<QGuiApplication> app_;
    // Before the application goes.
    std::unique_ptr<QmlEngines> engines_ = std::make_unique<QmlEngines>();
};
