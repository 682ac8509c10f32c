/*
 * Runs the friends part of the menu: the forms that create and join a room, the stakes and the
 * prompt before leaving. A form is shown by closing the friends panels and opening it together
 * with the shared player selection. `amountIndex` picks the fee, and UpdateAmount carries it to
 * the button states, the text and the app state. The code being typed is mirrored in
 * `roomCodeEntered`, from which the field can be filled again.
 */
#include "app/menu/event_manage.hpp"
#include "match/app_state/analytics_names.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/app_state/pref_keys.hpp"
#include "online/lobby/friends/room_name.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "platform/system/clipboard.hpp"
#include "shared/friends_prizes.hpp"
#include "texts/common.hpp"
#include "texts/lobby.hpp"
#include "vxplugins/core/native/android_util.hpp"

void EventManage::FriendsPlayer() {
    logTap(analytics::Play_With_Friends);
    // Without a ready online side the mode and the screens stay as they are.
    if (!InitializeOnlineMultiplayer())
        return;
    enterOnlineMode(GameMode::PLAY_WITH_FRIEND);
    OnlineFriendsMultiPlayer();
}

void EventManage::OnlineFriendsMultiPlayer() {
    SetMode(1);
    setActive(PlayWithFriendsScreen, true);
    setActive(ComputerScreen, false);
    setActive(OfflineScreen, false);
    // With both colours cleared, GoToCreateRoom falls back to the first of `allColours`.
    appState().playerSelectedColor = selectedColorComputer = std::nullopt;
    GoToCreateRoom();
}

void EventManage::DisabledAllFriendsScreen() {
    for (QQuickItem* panel :
         {frdCreateRoom, frdJoinRoom, frdPlayerSelection, frdPrivateRoom, frdRoomMatchDetails})
        setActive(panel, false);
}

void EventManage::hideFriendsScreens() {
    DisabledAllFriendsScreen();
    setActive(PlayWithFriendsScreen, false);
}

void EventManage::showFriendsForm(QQuickItem* form) {
    DisabledAllFriendsScreen();
    setActive(form, true);
    setActive(frdPlayerSelection, true);
    UpdateAllCoinText();
}

// The form that creates a room

void EventManage::GoToCreateRoom() {
    isJoiningRoom = false;
    isSubmited = false;
    counter = 4;
    SelectPlayer(counter);
    amountIndex = 0;
    // Shown first, since the form is made at its first showing.
    showFriendsForm(frdCreateRoom);
    UpdateAmount();
    showFriendsLimits();
    SelectedColorInComputer(nameOf(selectedColorComputer.value_or(allColours.front())));
}

void EventManage::PlusAmount() {
    buttonClick();
    // Stops at the last fee, as `at` in UpdateAmount throws beyond it.
    amountIndex = std::min(amountIndex + 1, static_cast<int>(friendsFees.size()) - 1);
    UpdateAmount();
}

void EventManage::MinusAmount() {
    buttonClick();
    amountIndex = std::max(amountIndex - 1, 0);
    UpdateAmount();
}

void EventManage::UpdateAmount() {
    constexpr int highestFeeOnOffer = 2000;
    const int fee = friendsFees.at(amountIndex);
    setItemProperty(minus_button, "enabled", amountIndex > 0);
    // The button stops at a fee of 2000 even if the table goes on; PlusAmount itself stops at the
    // table's end.
    setItemProperty(plus_button, "enabled", fee < highestFeeOnOffer);
    setText(TxtFrdCreateEntryFee, fee);
    appState().currentBatingPrice = appState().playWithFriendsBatingPrice = fee;
}

// The form that joins one

void EventManage::firstJoinClick() {
    buttonClick();
    GoToJoinRoom();
}

void EventManage::GoToJoinRoom() {
    isJoiningRoom = true;
    roomCodeEntered.clear();
    // The form is shown before SetInputText, which does nothing while it is hidden, so that the
    // cleared code empties the field too.
    showFriendsForm(frdJoinRoom);
    SetInputText();
    roomCodeInput->forceActiveFocus();
}

void EventManage::OnEditting() {
    roomCodeEntered = textOf(roomCodeInput);
}

void EventManage::SetInputText() {
    if (isShowing(frdJoinRoom))
        setText(roomCodeInput, roomCodeEntered);
}

void EventManage::restoreRoomCode() {
    SetInputText();
    // Filled a second time after half a second, from what `roomCodeEntered` holds by then. A form
    // closed in between is left alone.
    invoke("SetInputText", 500ms, [this] { SetInputText(); });
}

void EventManage::pasteRoomCode() {
    buttonClick();
    setText(roomCodeInput, clipboard().text().trimmed());
    // Records the pasted text, so that a later restoreRoomCode brings back this and not the code
    // typed before.
    OnEditting();
}

void EventManage::copyRoomCode() {
    using namespace VXPlugins::Utilities;
    const QString& name = appState().FRIENDS_MATCH_ID;
    clipboard().setText(name);
    AndroidUtil::ShowToast(name + ' ' + localised(textkey::txtCopiedToClipboard), ToastDuration::LENGTH_LONG);
}

// Stakes

int EventManage::GetFriendsWinningPrize(int players, int entryFee) {
    return friendsPrizes(players, entryFee).front();
}

void EventManage::SetFriendsBettingPrize(int players, int entryFee) {
    GameControler& state = appState();
    // friendsPrizes yields three places; a fourth is paid nothing, hence the 0 in the list below.
    const auto [first, second, third] = friendsPrizes(players, entryFee);
    state.playWithFriendWinningPrice = {first, second, third, 0};
    state.playWithFriendsBatingPrice = state.currentBatingPrice = entryFee;
    state.currentWiningPrice = first;
    state.secondWinPrice = second;
    state.thirdWinPrice = third;
}

void EventManage::ShowMatchDetailsScreen() {
    GameControler& state = appState();
    showLoadingScreen(false);
    isSubmited = false;
    // Reckoned for a table of four, whatever number was chosen.
    state.currentWiningPrice = GetFriendsWinningPrize(4, state.playWithFriendsBatingPrice);
    setItemProperty(frdRoomMatchDetails, "fee", state.playWithFriendsBatingPrice);
    setItemProperty(frdRoomMatchDetails, "prize", state.currentWiningPrice);
    DisabledAllFriendsScreen();
    // This panel is among those just closed, so it is opened afterwards.
    setActive(frdRoomMatchDetails, true);
    UpdateAllCoinText();
    InsufficientCoinsPopUp();
}

void EventManage::InsufficientCoinsPopUp() {
    showLobbyPopup(localised(textkey::InsufficientCoinsDescription), textkey::InsufficientCoinsHeading,
                   AfterPopup::Stay);
}

// Leaving while a room is being made

void EventManage::showComfirmationMessage(bool isShow) {
    setActive(comfirmationScreen, isShow);
}

void EventManage::CancleRoomLeaving() {
    buttonClick();
    showComfirmationMessage(false);
}

void EventManage::exitFromRoomCodeScreen() {
    // Supplies the click and closes the prompt; the rest then leaves the friends screens and the
    // online flow.
    CancleRoomLeaving();
    isSubmited = false;
    hideFriendsScreens();
    endOnlineFlow("BackClick Event 3");
}
