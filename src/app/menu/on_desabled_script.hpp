#pragma once

#include "app/menu/event_manage.hpp"

/// Has the menu refresh its more-games button when this object is switched off.
class OnDesabledScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void onDisable() override {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->onBackInMainMenu();
    }
};
