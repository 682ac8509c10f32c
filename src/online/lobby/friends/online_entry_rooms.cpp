/*
 * Takes a friends match from the confirmed form to the search screen. The creator's fee is
 * checked, then a room is named and opened; a joiner's room name is read for its region, player
 * count and fee before it is entered. Both then pass through showRoomValue, which asks for the
 * prizes, takeFriendsPrizes, which stores them, and showBatingPrice, which leads to StartJoining.
 * Photon holds the room where it is available, and the socket serves otherwise. The waiting is
 * done in coroutines under the online entry task, which cancelOnlineEntry ends, so a step that
 * takes over calls that first.
 */
#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/net/http.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "online/lobby/friends/room_name.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/online_host.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "shared/relay_words.hpp"
#include "shared/rest_words.hpp"
#include "texts/account.hpp"
#include "texts/common.hpp"
#include "texts/lobby.hpp"
#include "texts/transport.hpp"

namespace {

constexpr auto chosenFeeKey = "PlayWithFriendsAmountValue";

/// Empty when the service gives no code.
TaskOf<QString> GetUniqueRoomCode() {
    const HttpRequest request{.url = WebServicesConstants::instance().GET_ROOM_CODE,
                              .headers = {{"Content-Type", "application/json"}},
                              .timeout = 10s};
    const ServerAnswer answer(co_await fetch(request));
    co_return asText(answer[rest::key::roomCode]).value_or(QString());
}

Task awaitRoomRequest() {
    // Asked once a second, so an answer may be noticed up to a second late.
    while (PhotonController::IsJoiningRoom())
        co_await wait(1s);
}

void showJoinFailure() {
    // A full room is known by its code inside the last error; any other failure is shown as a room
    // not found.
    const bool isFull = PhotonController::LastErrorCode().contains(QString::number(relay::roomFullCode));
    showLobbyPopup(withLastError(isFull ? textkey::txtroomfull : textkey::enterroomnotfound),
                   isFull ? textkey::txtroomdataheading : textkey::txtroomnotheading, AfterPopup::Stay);
}

bool isInLiveFriendsMatch() {
    return appState().gameMode == GameMode::PLAY_WITH_FRIEND && PhotonController::Live();
}

void takeFriendsPrizes(std::optional<WebServices::FriendsPrizes> prizes) {
    // A late answer finds the player gone, or in a match whose prizes are settled.
    OnlineEntry* entry = OnlineEntry::instance();
    if (!entry || !isShowing(entry->PlayWithFriendsScreen))
        return;
    // Ends the loading screen that showRoomValue put up, whichever way the answer went.
    OnlineHost::get().hideLoading();
    if (prizes) {
        const auto [first, second, third] = *prizes;
        appState().playWithFriendWinningPrice = {first, second, third, 0};
        return entry->showBatingPrice();
    }
    // Without prizes the match cannot go on: the state returns to the main menu and the connection
    // is reset before the player is told.
    appState().gameMode = GameMode::NONE;
    appState().gameStates = GameStates::MAINMENU;
    entry->hideFriendsScreens();
    entry->cancelOnlineEntry();
    WebSocketController::SharedInstance()->resetConnection("PlayWithFriendsDetails");
    if (MessageScript* popup = MessageScript::SharedInstance())
        popup->showMessage(textkey::playwithFriendsResponseErrorMessage, textkey::txterrorheading);
}

} // namespace

// Creating

void OnlineEntry::CreateRoomClick() {
    VXAdmobManager::Instance().DestroyBannerAd();
    menu().playClick();
    // Sets the fee from `amountIndex` afresh, since SetFriendsBettingPrize writes the same field.
    UpdateAmount();
    const int fee = appState().playWithFriendsBatingPrice;
    prefs().setString(chosenFeeKey, QString::number(fee));

    // A balance equal to the fee is enough: 500 coins pay a fee of 500.
    if (appState().TotalCoins < fee)
        return showLobbyPopup(localised(textkey::MaximumEnteredCoinValidation),
                              textkey::InsufficientCoinsHeading, AfterPopup::Stay);
    // Both limits are themselves allowed. Stored ones come before the app state's, which serve as
    // defaults.
    if (fee < prefs().getInt(pref::FriendsBettingMinLimit, appState().PlayWithFriendsMinPrice) ||
        fee > prefs().getInt(pref::FriendsBettingMaxLimit, appState().PlayWithFriendsMaxPrice))
        return showLobbyPopup(localised(textkey::friendsFeeOutOfRange).arg(textOf(friendsLimitText)),
                              textkey::lobbyError, AfterPopup::Stay);
    if (!WebServices::IfInternetIsConnected())
        return showNoInternetPopup();

    updateCoinTextOnBattingScreen(fee);
    isJoiningRoom = false;
    isSubmited = true;
    DisabledAllFriendsScreen();
    menu().showLoading();
    cancelOnlineEntry();
    if (PhotonController::Available())
        startTask(onlineEntryTask, PhotonCreateRoom());
    if (!PhotonController::CanPerformAction())
        startTask(onlineEntryTask, requestForRoomCode());
}

Task OnlineEntry::PhotonCreateRoom() {
    GameControler& state = appState();
    const bool isConnected = co_await connectToRooms(QString());
    if (!isConnected)
        co_return;
    if (PhotonController::CanPerformAction())
        WebSocketController::SharedInstance()->init();

    // The region is part of the name, so the name can be made once the connection stands and not
    // before.
    NewRoomName name{.regionIndex = PhotonController::ConnectedRegionIndex(),
                     .region = PhotonController::ConnectedRegion(),
                     .players = state.totalPlayersCount,
                     .feeIndex = amountIndex};
    name.code = co_await GetUniqueRoomCode();
    name.isCodeLocal = name.code.isEmpty();
    // An empty code may just mean that the service failed. With a network a local code is drawn
    // from the player's id and a random source; without one the attempt ends.
    if (name.isCodeLocal && !PhotonController::IsNetworkAvailable())
        co_return showNoInternetPopup();
    if (name.isCodeLocal)
        name.code = localRoomCode(state.photonPlayerDetails.id, world().random());

    const auto seats = static_cast<quint8>(name.players);
    PhotonController::Instance()->CreateRoom(name.toText(), seats, seats, state.playWithFriendsBatingPrice,
                                             true);
    // CreateRoom just starts the request, so its outcome is read from the connection afterwards.
    co_await awaitRoomRequest();
    if (!PhotonController::IsUserConnectedToRoom())
        co_return showConnectionErrorPopup();
    // Set before copyRoomCode reads it. secondJoinClick then takes the creator's branch, as
    // CreateRoomClick cleared `isJoiningRoom`.
    state.FRIENDS_MATCH_ID = name.toText();
    copyRoomCode();
    secondJoinClick();
}

Task OnlineEntry::requestForRoomCode() {
    co_await wait(500ms);
    // Blanked before the panel opens, so the last room's code does not show until setRoomID brings
    // the new one.
    setItemProperty(frdPrivateRoom, "code", QString());
    setActive(frdPrivateRoom, true);
    WebSocketController::SharedInstance()->init();
}

void OnlineEntry::setRoomID() {
    if (!isShowing(frdPrivateRoom))
        return;
    setItemProperty(frdPrivateRoom, "code", appState().FRIENDS_MATCH_ID);
    prefs().setString(pref::SavedRoomId, appState().FRIENDS_MATCH_ID);
    menu().hideLoading();
}

// Joining

void OnlineEntry::secondJoinClick() {
    VXAdmobManager::Instance().DestroyBannerAd();
    if (isJoiningRoom) {
        // Codes are digits and lower-case letters, and a friend may type them in capitals.
        requestToJoin(textOf(roomCodeInput).trimmed().toLower());
    } else {
        showRoomValue();
        DisabledAllFriendsScreen();
    }
    prefs().setInt(pref::playercount, menu().playerCount());
}

void OnlineEntry::requestToJoin(const QString& roomName) {
    menu().playClick();
    if (roomName.isEmpty())
        return menu().showError(localised(textkey::RoomValidationHeading),
                                localised(textkey::RoomValidationDescription));
    // A name that tells no fee counts as 0 and passes; turnAwayForLackOfCoins asks again once the
    // fee is known.
    if (readRoomName(roomName).fee.value_or(0) > appState().GetTotalCoins())
        return InsufficientCoinsPopUp();

    appState().FRIENDS_MATCH_ID = roomName;
    prefs().setString(pref::SavedRoomId, roomName);
    if (PhotonController::Available())
        startOnlineEntry(PhotonJoinRoom(roomName));
    if (!PhotonController::CanPerformAction())
        WebSocketController::SharedInstance()->connectWithFriends();
}

// `roomName` is taken by value, because the coroutine outlives the caller's string.
Task OnlineEntry::PhotonJoinRoom(QString roomName) {
    menu().showLoading();
    co_await wait(200ms);

    PhotonController* photon = PhotonController::Instance();
    const RoomNameParts name = readRoomName(roomName);
    // Comes before `seats` below, which is read back from the menu. A name without a count keeps
    // the present one.
    takePlayerCount(name.players.value_or(appState().totalPlayersCount));
    const QString region = name.regionIndex ? photon->GetRegionName(*name.regionIndex) : name.region;
    const bool isConnected = co_await connectToRooms(region);
    if (!isConnected)
        co_return;

    if (PhotonController::CanPerformAction())
        WebSocketController::SharedInstance()->connectWithFriends();
    const auto seats = static_cast<quint8>(menu().playerCount());
    photon->JoinCustomRoom(roomName, seats, seats, false);
    co_await awaitRoomRequest();

    // In the room, its fee comes through the dispatcher and leads on to the search, which ends this task.
    while (PhotonController::IsUserConnectedToRoom())
        co_await wait(1s);
    showJoinFailure();
}

// From the room to the search screen

void OnlineEntry::showRoomValue() {
    if (!isShowing(PlayWithFriendsScreen))
        return;
    if (isJoiningRoom)
        GoToJoinRoom();
    if (turnAwayForLackOfCoins())
        return;
    menu().showLoading();
    // A free function is passed, not one bound to this entry, which may be gone when the answer
    // comes.
    WebServices::SharedInstance()->PlayWithFriendsDetails(&takeFriendsPrizes);
}

bool OnlineEntry::turnAwayForLackOfCoins() {
    if (!isJoiningRoom || appState().TotalCoins >= appState().playWithFriendsBatingPrice)
        return false;
    // The seat is given up, or the match would start around a player who cannot pay.
    cancelOnlineEntry();
    WebSocketController::SharedInstance()->resetConnection("ShowMatchDetailsScreen");
    ShowMatchDetailsScreen();
    return true;
}

// Called both when the prizes arrive and when the count is settled. StartJoining hides the friends
// screen, so a second call does nothing.
void OnlineEntry::showBatingPrice() {
    if (!isShowing(PlayWithFriendsScreen) || turnAwayForLackOfCoins())
        return;
    isSubmited = false;
    appState().currentWiningPrice = appState().playWithFriendWinningPrice.front();
    StartJoining();
}

void OnlineEntry::StartJoining() {
    // Stops the loop in PhotonJoinRoom, which would otherwise report a failed join once the player
    // leaves the room.
    cancelOnlineEntry();
    if (PhotonController::Live())
        prefs().setString(pref::SavedRoomId, PhotonController::CurrentRoomName());
    hideFriendsScreens();
    showComfirmationMessage(false);
    menu().hideLoading();
    OnlinePlayerDataManager::instance()->connectWithFriends();
    WebSocketController::SharedInstance()->sendConncetionRequest();
}

// The start

void OnlineEntry::takePlayerCount(int players) {
    // The count lives in three places, and code here reads it from the menu and from the app
    // state, so they are changed together.
    menu().setPlayerCount(players);
    appState().totalPlayersCount = players;
    prefs().setInt(pref::playercount, players);
}

void OnlineEntry::SetFriendPlayerCount() {
    if (!isInLiveFriendsMatch())
        return;
    takePlayerCount(PhotonController::PlayersConnected());
    // Prizes follow those present: a room named for four that starts with three pays as a table of
    // three. showBatingPrice then reads the first prize from this result.
    SetFriendsBettingPrize(menu().playerCount(), appState().playWithFriendsBatingPrice);
    // The last to join fills the room, and may hear of the start before the game server names the prizes.
    showBatingPrice();
}

void OnlineEntry::StartFriendMatch() {
    if (!PhotonController::IsNetworkAvailable())
        return showNoInternetPopup();
    // The master alone can start early, with two or more present and a seat still free.
    if (!isInLiveFriendsMatch() || !PhotonController::IsMaster() || PhotonController::IsUserRoomFull() ||
        PhotonController::PlayersConnected() < 2)
        return;
    menu().playClick();
    takePlayerCount(PhotonController::PlayersConnected());
    startOnlineEntry(PhotonForceStartMatch());
}

Task OnlineEntry::PhotonForceStartMatch() {
    menu().showLoading();
    co_await wait(500ms);
    PhotonController::Instance()->ForceStartMatch();
    menu().hideLoading();
}
