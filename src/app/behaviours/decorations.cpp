#include "app/behaviours/decorations.hpp"

#include "app_state/game_controler.hpp"

void Buttoneffect::onStart() {
    // By name, because Qt keeps the class of its buttons private.
    for (const QQuickItem* button : {btngetcoin, btngift})
        if (button)
            connect(button, SIGNAL(downChanged()), this, SLOT(followButton()));
}

void IphoneXBGChanges::onStart() {
    constexpr double overhang = 30;
    if (!appState().HasNotch)
        return;
    for (QQuickItem* panel : _rectTransforms) {
        panel->setY(-overhang);
        panel->setHeight(panel->parentItem()->height() + 2 * overhang);
    }
}
