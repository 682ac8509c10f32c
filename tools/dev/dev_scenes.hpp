#pragma once

#include "engine/scene/behaviour.hpp"

/// Each is the QML file of its name. The first chooses among the others; the last starts the game afresh.
inline constexpr std::array devScenes{"ChooserScene", "PhysicsDieScene", "DiceQueueScene",
                                      "TrialsScene",  "WaypointsScene",  "ResetScene"};

/// Puts the game and the developer scenes into a fresh `World`, and opens the chooser. The scripts wipe and
/// litter the data folder, so it must not be a player's.
void launchDevScenes(World& world);

/// Moves between the developer scenes.
class DevNavigation : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void open(const QString& scene);
    Q_INVOKABLE void openChooser() { open(devScenes.front()); }

private:
    void onBackKey() override { openChooser(); }
};
