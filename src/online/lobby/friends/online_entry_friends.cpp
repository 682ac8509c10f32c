/*
 * Shows OnlineEntry's friends screens and keeps what is entered there. The player count, colour,
 * click sound and loading screen are reached through `menu()`, while the chosen fee, the typed
 * code and the flags `isJoiningRoom` and `isSubmited` are this class's own. Opening a form resets
 * what it needs, and `isJoiningRoom` later tells secondJoinClick which form was confirmed. The fee
 * that UpdateAmount puts in the app state is the one that CreateRoomClick checks.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "online/lobby/friends/room_name.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/online_host.hpp"
#include "platform/system/clipboard.hpp"
#include "shared/friends_prizes.hpp"
#include "texts/common.hpp"
#include "texts/lobby.hpp"
#include "texts/menu.hpp"
#include "vxplugins/core/native/android_util.hpp"

void OnlineEntry::FriendsPlayer() {
    menu().logTap(analytics::Play_With_Friends);
    // A failed set-up leaves the game mode untouched.
    if (!InitializeOnlineMultiplayer())
        return;
    enterOnlineMode(GameMode::PLAY_WITH_FRIEND);
    OnlineFriendsMultiPlayer();
}

void OnlineEntry::OnlineFriendsMultiPlayer() {
    menu().chooseNormalBoard();
    setActive(PlayWithFriendsScreen, true);
    menu().handOverSetUp();
    appState().playerSelectedColor = std::nullopt;
    GoToCreateRoom();
}

void OnlineEntry::DisabledAllFriendsScreen() {
    for (QQuickItem* panel :
         {frdCreateRoom, frdJoinRoom, frdPlayerSelection, frdPrivateRoom, frdRoomMatchDetails})
        setActive(panel, false);
}

void OnlineEntry::hideFriendsScreens() {
    DisabledAllFriendsScreen();
    setActive(PlayWithFriendsScreen, false);
}

void OnlineEntry::showFriendsForm(QQuickItem* form) {
    // Both forms share `frdPlayerSelection`, which is closed with the rest and so has to be opened
    // again.
    DisabledAllFriendsScreen();
    setActive(form, true);
    setActive(frdPlayerSelection, true);
    UpdateAllCoinText();
}

// The form that creates a room

void OnlineEntry::GoToCreateRoom() {
    isJoiningRoom = false;
    isSubmited = false;
    menu().presetPlayerCount(4);
    amountIndex = 0;
    // Shown first, since the form is made at its first showing.
    showFriendsForm(frdCreateRoom);
    UpdateAmount();
    showFriendsLimits();
    // Keeps a colour already chosen in the menu, else takes the first.
    menu().chooseColour(menu().chosenColour().value_or(allColours.front()));
}

void OnlineEntry::showFriendsLimits() {
    // Shown again with the form that creates a room, if that is not made yet.
    if (!friendsLimitText)
        return;
    // The text is cut at its slashes to take the limits: `Min / Max ` with 50 and 500 reads `Min
    // 50 Max 500`. Anything after a second slash is left out.
    const QString text = localised(textkey::PlayWithFriendsLimit);
    showText(friendsLimitText, text.section('/', 0, 0) + QString::number(appState().PlayWithFriendsMinPrice) +
                                   text.section('/', 1, 1) +
                                   QString::number(appState().PlayWithFriendsMaxPrice));
}

void OnlineEntry::PlusAmount() {
    menu().playClick();
    amountIndex = std::min(amountIndex + 1, static_cast<int>(friendsFees.size()) - 1);
    UpdateAmount();
}

void OnlineEntry::MinusAmount() {
    menu().playClick();
    // Stops at the first fee, so the index handed to `at` is not negative.
    amountIndex = std::max(amountIndex - 1, 0);
    UpdateAmount();
}

void OnlineEntry::UpdateAmount() {
    constexpr int highestFeeOnOffer = 2000;
    const int fee = friendsFees.at(amountIndex);
    setItemProperty(minus_button, "enabled", amountIndex > 0);
    setItemProperty(plus_button, "enabled", fee < highestFeeOnOffer);
    setText(TxtFrdCreateEntryFee, fee);
    // Two fields hold the fee and are set together; the creation of a room reads
    // `playWithFriendsBatingPrice`.
    appState().currentBatingPrice = appState().playWithFriendsBatingPrice = fee;
}

// The form that joins one

void OnlineEntry::firstJoinClick() {
    menu().playClick();
    GoToJoinRoom();
}

void OnlineEntry::GoToJoinRoom() {
    // Stays set while the room is joined, as turnAwayForLackOfCoins turns away those who join and
    // not the one who created the room.
    isJoiningRoom = true;
    roomCodeEntered.clear();
    showFriendsForm(frdJoinRoom);
    SetInputText();
    roomCodeInput->forceActiveFocus();
}

void OnlineEntry::OnEditting() {
    roomCodeEntered = textOf(roomCodeInput);
}

void OnlineEntry::SetInputText() {
    // The field is written just while its form is up, which also covers the delayed call in
    // restoreRoomCode.
    if (isShowing(frdJoinRoom))
        setText(roomCodeInput, roomCodeEntered);
}

void OnlineEntry::restoreRoomCode() {
    SetInputText();
    invoke("SetInputText", 500ms, [this] { SetInputText(); });
}

void OnlineEntry::pasteRoomCode() {
    menu().playClick();
    // Trimmed, as copied text often brings a blank or a line break that is no part of the code.
    setText(roomCodeInput, clipboard().text().trimmed());
    OnEditting();
}

void OnlineEntry::copyRoomCode() {
    using namespace VXPlugins::Utilities;
    // PhotonCreateRoom sets this name before it calls here.
    const QString& name = appState().FRIENDS_MATCH_ID;
    clipboard().setText(name);
    AndroidUtil::ShowToast(name + ' ' + localised(textkey::txtCopiedToClipboard), ToastDuration::LENGTH_LONG);
}

// Stakes

int OnlineEntry::GetFriendsWinningPrize(int players, int entryFee) {
    return friendsPrizes(players, entryFee).front();
}

void OnlineEntry::SetFriendsBettingPrize(int players, int entryFee) {
    GameControler& state = appState();
    const auto [first, second, third] = friendsPrizes(players, entryFee);
    // The list has one entry per seat of a full table, and the fourth place wins nothing.
    state.playWithFriendWinningPrice = {first, second, third, 0};
    state.playWithFriendsBatingPrice = state.currentBatingPrice = entryFee;
    state.currentWiningPrice = first;
    state.secondWinPrice = second;
    state.thirdWinPrice = third;
}

void OnlineEntry::ShowMatchDetailsScreen() {
    GameControler& state = appState();
    menu().hideLoading();
    isSubmited = false;
    state.currentWiningPrice = GetFriendsWinningPrize(4, state.playWithFriendsBatingPrice);
    setItemProperty(frdRoomMatchDetails, "fee", state.playWithFriendsBatingPrice);
    setItemProperty(frdRoomMatchDetails, "prize", state.currentWiningPrice);
    DisabledAllFriendsScreen();
    setActive(frdRoomMatchDetails, true);
    UpdateAllCoinText();
    // The popup comes last, over details that already show the fee the player could not pay.
    InsufficientCoinsPopUp();
}

void OnlineEntry::InsufficientCoinsPopUp() {
    showLobbyPopup(localised(textkey::InsufficientCoinsDescription), textkey::InsufficientCoinsHeading,
                   AfterPopup::Stay);
}

// Leaving while a room is being made

void OnlineEntry::showComfirmationMessage(bool isShow) {
    setActive(comfirmationScreen, isShow);
}

void OnlineEntry::CancleRoomLeaving() {
    menu().playClick();
    showComfirmationMessage(false);
}

void OnlineEntry::exitFromRoomCodeScreen() {
    CancleRoomLeaving();
    isSubmited = false;
    hideFriendsScreens();
    menu().leaveOnline("BackClick Event 3");
}
