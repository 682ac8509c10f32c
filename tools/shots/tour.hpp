#pragma once

#include "harness/game_client.hpp"

/// A newly installed game, walked by taps, with a camera.
class Tour : public GameClient {
public:
    /// The pictures are saved as "<prefix>-<number>-<name>.png".
    Tour(QString prefix, const QString& language);

    void shoot(const QString& name) { shoot(*this, name); }
    /// The screen of another client in the same simulation.
    void shoot(Client& client, const QString& name);
    /// Taps, lets the screen open, and takes its picture.
    void open(const QString& control, const QString& name);

private:
    QString prefix_;
    int shotCount_ = 0;
};

/// One area of the game. A source file adds its own by defining one:
///
///     const Area settings("settings", [](Tour& tour) { tour.reachMenu(); tour.open("btnSettings", "main");
///     });
struct Area {
    Area(const char* areaName, void (*steps)(Tour&)) { all()[areaName] = steps; }

    static std::map<QString, void (*)(Tour&)>& all() {
        static std::map<QString, void (*)(Tour&)> areas;
        return areas;
    }
};
