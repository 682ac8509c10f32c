#pragma once

#include <QGuiApplication>

#include <memory>

/// The application object of a program that needs no display. QML animations stand still in it until asked.
class HeadlessApp {
public:
    HeadlessApp(int& argc, char** argv);
    ~HeadlessApp();

    /// Plays QML animations on by that many milliseconds, at once.
    static void runAnimations(int milliseconds);

private:
    std::unique_ptr<QGuiApplication> app_;
};
