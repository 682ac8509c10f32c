#pragma once

#include "engine/scene/behaviour.hpp"

/// The menu's search screen.
class OnlinePlayerDataManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null outside the menu.
    static OnlinePlayerDataManager* instance() { return World::current().find<OnlinePlayerDataManager>(); }

    bool isPanelShowing() const { return false; }
    int CurrentTime() const { return 0; }
    void SyncAmount(const QString& /*broadcast*/) {}
    void SyncCurrentTime(const QString& /*broadcast*/) {}
    void connectionLost() {}
    void updateNumberOnlinePlayers() {}
    void closeSocket() {}
};
