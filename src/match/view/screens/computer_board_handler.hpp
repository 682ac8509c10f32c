#pragma once

#include "engine/scene/behaviour.hpp"
#include "match/rules/colour.hpp"

class GameManager;

/// The screen of an offline board: its orientation, the players' cards, the hints and the buttons.
class ComputerBoardHandler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/turns/game_manager.hpp")
    SCENE_REF(GameManager, manager)
    // Each of these lists is in seat order.
    SCENE_LIST(QQuickItem, photos)
    SCENE_LIST(QQuickItem, flags)
    SCENE_LIST(QQuickItem, darkOverlays)
    /// The seats' buttons on the remove-player screen.
    SCENE_LIST(QQuickItem, removeButtons)
    SCENE_REF(QQuickItem, currentPawnImg)
    // The hints point at the lower left, where the player sits.
    SCENE_REF(QQuickItem, diceTuto)
    SCENE_REF(QQuickItem, tokenTuto)

public:
    /// Null outside the offline boards.
    static ComputerBoardHandler* instance() { return World::current().find<ComputerBoardHandler>(); }

    void ActiveDiceTutorial() { setActive(diceTuto, true); }
    void ActiveTokenTutorial() { setActive(tokenTuto, true); }
    void DisableDiceTutorial();
    void DisableTokenTutorial();
    void darken(Colour colour) { setActive(darkOverlays[indexOf(colour)], true); }
    /// Darkens the corner of a colour that does not play, and takes it off the remove-player screen.
    void ShowDarkBg();

    Q_INVOKABLE void handleBackButton();
    Q_INVOKABLE void goMainMenu();
    /// "yes" or "no".
    Q_INVOKABLE void handleQuit(const QString& eventname);
    /// A colour, "yes", "no", "back" or "menu".
    Q_INVOKABLE void handleRemovePlayerEvent(const QString& eventname);

private:
    void onWake() override;
    void chooseForRemoval(Colour colour);
    void confirmRemoval();

    std::optional<Colour> chosenColour_;
};
