/*
 * Keeps an online match's chat as a list of rooms, with the shared room at index 0 and any private
 * rooms after it, and slides the chat panel in and out. The index is what `currentChatRoom`, the
 * screen and addBubble use to name a room, while messages on the wire name a player's id. A sent
 * line goes into the local history and then to the socket; a received one is first matched to its
 * room. `rooms` and `history` are snapshots taken when read, so a change reaches the screen
 * through roomsChanged or historyChanged.
 */
#include "online/lobby/chat/chating_handller.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/player_names.hpp"
#include "engine/time/tween.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_container.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/chat.hpp"

namespace {

constexpr qsizetype maxBubblesInRoom = 60;
constexpr Seconds chatSlideTime = 500ms;

/// The panel's `slide` is 0 off the screen and 1 on it.
Task slidePanel(QQuickItem* panel, bool isIn, Seconds duration) {
    // Disabled before the tween, so a panel on its way out takes no input; it stays active until
    // the slide ends, or nothing would be seen moving.
    panel->setEnabled(isIn);
    setActive(panel, true);
    co_await tweenProperty(panel, "slide", isIn ? 1 : 0, duration, QEasingCurve::OutCubic);
    setActive(panel, isIn);
}

} // namespace

void ChatingHandller::onStart() {
    const bool isTableForTwo = appState().totalPlayersCount == 2;
    rooms_ = {{ChatLine::everyone, localised(textkey::chatAll)}};
    for (const PlayerDetailsPtr& player : appState().onlinePlayersDetails) {
        if (player->id == appState().USER_ID)
            continue;
        if (isTableForTwo)
            rooms_.front().name = player->userName;
        else
            rooms_.push_back({player->id, player->userName});
    }
    emit roomsChanged();
}

QVariantList ChatingHandller::rooms() const {
    QVariantList list;
    for (const Room& room : rooms_)
        list.append(QVariantMap{{"name", room.name}, {"isOpen", room.isOpen}, {"hasNews", room.hasNews}});
    return list;
}

QVariantList ChatingHandller::history() const {
    return rooms_.empty() ? QVariantList() : rooms_[currentChatRoom].bubbles;
}

void ChatingHandller::slide(QQuickItem* panel, bool isIn, Seconds duration) {
    const std::string name = panel->objectName().toStdString();
    // The task is named after the panel, so a new slide replaces that panel's running one and
    // leaves the other panel's alone.
    stopTask(name);
    if (isIn || isActive(panel))
        startTask(name, slidePanel(panel, isIn, duration));
}

void ChatingHandller::playSound(const char* clip) {
    if (appState().isSoundOn)
        sound_.playOneShot(clip);
}

void ChatingHandller::showPanel() {
    isShowingChattingPanel = true;
    slide(chatingBox, true, chatSlideTime);
    // Closing the gifts with false cannot call back into hidePanel, which needs `isShow` there.
    if (isShowingGiftPanel)
        showGiftPanel(false);
    // Choosing the same room again clears its news and has the history reread, as addBubble sends
    // no signal for it while the panel is hidden.
    setChatRoom(currentChatRoom);
}

void ChatingHandller::hidePanel() {
    HandleCanvas::instance()->buttonClick();
    isShowingChattingPanel = false;
    slide(chatingBox, false, chatSlideTime);
}

void ChatingHandller::setChatRoom(int room) {
    HandleCanvas::instance()->buttonClick();
    rooms_.at(room).hasNews = false;
    currentChatRoom = room;
    emit roomsChanged();
    emit historyChanged();
}

void ChatingHandller::UpdateChatRoom() {
    for (Room& room : rooms_ | std::views::drop(1))
        if (const PlayersGroup* seat = GameManager::SharedInstance()->GetPlayerGroup(room.target);
            seat && seat->isOutOfMatch())
            room = {.target = room.target, .isOpen = false, .bubbles = room.bubbles};
    emit roomsChanged();
}

void ChatingHandller::sendTemplateMessage(const QString& text) {
    sendMessage(text);
    hidePanel();
}

void ChatingHandller::RemoveBadWordsOne() {
    // The markers go first, because one may hide a listed word.
    setText(inputField, withoutBadWords(withoutMarkers(textOf(inputField)), appState().badWordsData, "***"));
}

void ChatingHandller::sendInputFieldData() {
    HandleCanvas::instance()->buttonClick();
    RemoveBadWordsOne();
    const QString text = textOf(inputField).trimmed();
    setText(inputField, QString());
    if (text.isEmpty())
        LogHandller::printNormalText("please enter something ... .");
    else
        sendMessage(text);
}

void ChatingHandller::sendMessage(const QString& messageText) {
    // Added here because receiveMessage drops the player's own lines.
    addBubble(currentChatRoom, messageText,
              {.id = appState().USER_ID,
               .profilePicture = appState().userProfielPic,
               .userChoosenColorString = appState().playerSelectedColor});
    WebSocketController::SharedInstance()->sendMessage(
        ChatLine{messageText, rooms_[currentChatRoom].target}.write(), -1);
}

void ChatingHandller::receiveMessage(const ChatLine& line, const PlayerDetails& sender) {
    const int own = appState().USER_ID;
    if (sender.id == own || (line.target != ChatLine::everyone && line.target != own))
        return;
    // A private line is filed under its sender: for player 7, a line from 9 to 7 goes to the room
    // whose target is 9. At a table for two there are no private rooms, so such a line is dropped.
    const auto room =
        std::ranges::find(rooms_, line.target == own ? sender.id : ChatLine::everyone, &Room::target);
    if (room == rooms_.end())
        return;
    const auto index = static_cast<int>(room - rooms_.begin());
    addBubble(index, line.text, sender);
    playSound("message");
    // The room on view gets no mark, nor does a closed one.
    room->hasNews = room->isOpen && (!isShowingChattingPanel || index != currentChatRoom);
    emit roomsChanged();
}

void ChatingHandller::addBubble(int room, const QString& text, const PlayerDetails& author) {
    const auto colour = author.userChoosenColorString;
    QVariantList& bubbles = rooms_[room].bubbles;
    bubbles.append(QVariantMap{{"text", text},
                               {"colour", colour ? nameOf(*colour) : ""},
                               {"photo", avatarOf(author)},
                               {"isOwn", author.id == appState().USER_ID}});
    // One bubble comes in per call, so dropping one is enough: the 61st pushes out the first.
    if (bubbles.size() > maxBubblesInRoom)
        bubbles.removeFirst();
    if (room == currentChatRoom && isShowingChattingPanel)
        emit historyChanged();
}
