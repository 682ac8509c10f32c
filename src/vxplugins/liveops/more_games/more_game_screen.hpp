#pragma once

#include "vxplugins/liveops/more_games/snap_controller.hpp"

namespace VXMoreGames {

/// The carousel's panel. It tells the scene which games there are and which is in the middle.
class MoreGameScreen : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_MoreGameCanvas)
    SCENE_REF(VXMoreGames::SnapController, m_snapCont)
    /// One map for each game: its banner, texts and colours.
    Q_PROPERTY(QVariantList cards MEMBER cards_ NOTIFY cardsChanged)
    /// -1 until the first snap.
    Q_PROPERTY(int centred MEMBER centred_ NOTIFY centredChanged)

public:
    void ShowMoreGames(int index);
    void closeSoon();

    Q_INVOKABLE void OnArrowClick(bool moveLeft);
    Q_INVOKABLE void OnCloseBtnClick();
    Q_INVOKABLE void openStore(int index);

signals:
    void cardsChanged();
    void centredChanged();

private:
    void onWake() override;
    void onBackKey() override { closeSoon(); }

    QVariantList cards_;
    int centred_ = -1;
    bool bSnapFirstTime = true;
};

} // namespace VXMoreGames
