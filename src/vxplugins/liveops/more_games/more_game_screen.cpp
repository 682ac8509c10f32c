/*
 * Fills the carousel's panel with one card for each game, snaps it to the wanted index and closes
 * it again. ShowMoreGames hands the index to the snap controller, whose centre event comes back to
 * the scene as `centred`. Showing and closing both work with delayed calls, which each cancels
 * where they would get in the way.
 */
#include "vxplugins/liveops/more_games/more_game_screen.hpp"

#include "platform/system/url_opener.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

namespace VXMoreGames {

namespace {

constexpr auto closeCall = "close";

QVariantMap cardOf(const StructGameInfo& game) {
    return {{"name", game.m_GameName},
            {"banner", game.m_Image},
            {"showsAdMark", game.m_bShowAd},
            {"buttonText", game.m_DownloadBtnTxt},
            {"buttonColour", game.m_DownloadBtnColor.toColor()},
            {"buttonTextColour", game.m_DownloadBtnTxtColor.toColor()},
            {"arrowColour", game.m_ArrowColor.toColor()},
            {"dotColour", game.m_DotSelectedColor.toColor()},
            {"otherDotsColour", game.m_DotUnSelectedColor.toColor()},
            {"closeColour", game.m_CloseBtnColor.toColor()}};
}

} // namespace

void MoreGameScreen::onWake() {
    m_snapCont->OnCenterIndex.subscribe(this, [this](int index) {
        centred_ = index;
        emit centredChanged();
    });
}

void MoreGameScreen::ShowMoreGames(int index) {
    // Without this, a panel shown again within the 200 ms of a pending close would be shut by it.
    cancelInvoke(closeCall);
    // The cards are built once and then reused; while there are none, the next call tries again.
    if (cards_.isEmpty()) {
        for (const StructGameInfo& game : VXMoreGameManger::Instance()->GameInfoList())
            cards_.append(cardOf(game));
        emit cardsChanged();
    }
    if (cards_.isEmpty())
        logMoreGames("More games m_MoreGameInfo is empty");
    m_snapCont->Setup();
    m_snapCont->setCurrentSelectedIndex(index);
    const auto snap = [this] { m_snapCont->scrollToIndex(m_snapCont->CurrentSelectedIndex()); };
    // Only the first snap waits 100 ms. The index is read when the snap runs, so a selection made
    // in the meantime counts.
    if (std::exchange(bSnapFirstTime, false))
        invoke("snap", 100ms, snap);
    else
        snap();
}

void MoreGameScreen::OnArrowClick(bool moveLeft) {
    if (m_snapCont->bIsSnapOver())
        m_snapCont->ScrollToNext(moveLeft);
    VXMoreGameManger::Instance()->SetMoreGameShown(m_snapCont->CurrentSelectedIndex());
}

void MoreGameScreen::openStore(int index) {
    // `index` is a place in the manager's list, whose order the cards follow, and must lie within
    // it.
    const QString link = VXMoreGameManger::Instance()->GameInfoList().at(index).m_GooglePlayStoreLink;
    if (isWebOrStoreAddress(link))
        urlOpener().open(link);
    else
        logMoreGames("Not a web or store address: " + link);
}

// A delayed call, which also comes when the panel has been deactivated meanwhile.
void MoreGameScreen::closeSoon() {
    // Further back key presses during the wait do not add a second close.
    if (!isInvoking(closeCall))
        invoke(closeCall, 200ms, [this] { OnCloseBtnClick(); });
}

void MoreGameScreen::OnCloseBtnClick() {
    // Also drops a first snap or a delayed close that is still waiting.
    cancelAllInvokes();
    VXMoreGameManger* manager = VXMoreGameManger::Instance();
    manager->showGUICamera(true);
    setActive(m_MoreGameCanvas, false);
    // Listeners hear of the close before the canvas is destroyed.
    manager->OnMoreGameClose();
    manager->DestroyCanvas();
}

} // namespace VXMoreGames
