#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/reach.hpp"
#include "engine/scene/scenes.hpp"

/// Takes the back key for the item that it sits in, while nothing modal covers that item.
class BackKeyHandler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

signals:
    void pressed();

private:
    bool swallowsBackKey() override {
        if (!Reach::items(world().scenes().stage()).contains(item()))
            return false;
        emit pressed();
        return true;
    }
};
