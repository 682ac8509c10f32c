/*
 * Lets a player buy a gift for someone at the table and shows gifts flying between the seats.
 * handleGifts notes the receiver and opens the panel, then OnClickGift takes the coins and sends a
 * line through the socket. Drawing is separate: showGift checks a line, makes an item over the
 * sender's photo and hands it to fly, which moves it to the receiver's and destroys it.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/tween.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_container.hpp"
#include "online/lobby/chat/chating_handller.hpp"
#include "online/transport/web_socket_controller.hpp"

#include <QLineF>

namespace {

// The place in the table below is the index that OnClickGift expects, in the order that `gifts`
// lists.
struct GiftItem {
    const char* name;
    int price;
};

// The first also stands in for a gift that this build does not know.
constexpr std::array<GiftItem, 8> giftItems{{{"rose", 10},
                                             {"tomato", 10},
                                             {"chai", 20},
                                             {"laddoo", 20},
                                             {"icecream", 30},
                                             {"balloons", 30},
                                             {"cake", 50},
                                             {"teddy", 100}}};

// Counted over the children of `giftContainer`; a gift beyond this is dropped, not queued.
constexpr qsizetype maxGiftsInFlight = 12;
constexpr double giftPixelsPerSecond = 405;

QPointF centreOf(const PlayersGroup& seat, const QQuickItem* layer) {
    const QQuickItem* photo = seat.panel->photo;
    return photo->mapToItem(layer, photo->boundingRect().center());
}

} // namespace

QVariantList ChatingHandller::gifts() {
    QVariantList list;
    for (const GiftItem& gift : giftItems)
        list.append(QVariantMap{{"name", gift.name}, {"price", gift.price}});
    return list;
}

void ChatingHandller::onKey(Qt::Key key) {
    if (key == Qt::Key_F1 || key == Qt::Key_F2)
        showGiftPanel(key == Qt::Key_F1);
}

void ChatingHandller::showGiftPanel(bool isShow) {
    HandleCanvas::instance()->buttonClick();
    isShowingGiftPanel = isShow;
    if (isShow)
        setItemProperty(giftPanel, "coins", appState().GetTotalCoins());
    // hidePanel does not touch the gift panel, so the two cannot call each other in a loop.
    if (isShow && isShowingChattingPanel)
        hidePanel();
    slide(giftPanel, isShow, appState().totalPlayersCount == 2 ? 500ms : 300ms);
}

void ChatingHandller::handleGifts(PlayersGroup* receiver) {
    currentGiftTarget = receiver->userDetails->id;
    setItemProperty(giftPanel, "receiver", receiver->userDetails->userName);
    showGiftPanel(true);
}

void ChatingHandller::OnClickGift(int index) {
    GameControler& app = appState();
    const GiftItem& gift = giftItems.at(index);
    showGiftPanel(false);
    // The balance must exceed the price: 11 coins buy a rose at 10, and 10 do not.
    if (!currentGiftTarget || gift.price >= app.GetTotalCoins())
        return;
    app.UpdateCoin(-gift.price, app.gameMode == GameMode::PLAY_WITH_FRIEND ? analytics::Gift_Friends
                                                                           : analytics::Gift_Online);
    // The text is built now, so choosing another receiver within the second does not redirect a
    // gift already paid for.
    invoke("waitForGift", 1s, [text = GiftLine{gift.name, app.USER_ID, *currentGiftTarget}.write()] {
        WebSocketController::SharedInstance()->sendMessage(text, -1);
    });
}

void ChatingHandller::showGift(const QString& giftMessage, int from) {
    const auto line = GiftLine::parse(giftMessage);
    if (!line || line->sender != from || giftContainer->childItems().size() >= maxGiftsInFlight)
        return;
    const PlayersGroup* sender = GameManager::SharedInstance()->GetPlayerGroup(line->sender);
    const PlayersGroup* receiver = GameManager::SharedInstance()->GetPlayerGroup(line->receiver);
    if (!sender || !receiver)
        return;

    // A received name becomes part of an image path, so one outside the table is replaced by the
    // first gift's.
    const bool isKnown =
        std::ranges::any_of(giftItems, [&](const GiftItem& gift) { return line->name == gift.name; });
    QQuickItem* gift = world().scenes().instantiate(
        giftTemplate, giftContainer,
        {{"source", "Gift_Icon/" + (isKnown ? line->name : giftItems.front().name)}, {"scale", 0}});
    // The scale is still 0, so the item is not seen before it is in place.
    gift->setPosition(centreOf(*sender, giftContainer));
    startTask(fly(gift, centreOf(*receiver, giftContainer)));
}

Task ChatingHandller::fly(QQuickItem* gift, QPointF target) {
    constexpr double scaleInFlight = 0.75;
    // The path is fixed at the start; at 405 pixels a second, 810 pixels take two seconds.
    const QLineF path(gift->position(), target);
    const auto place = [gift, path](double progress) { gift->setPosition(path.pointAt(progress)); };
    startTask(tweenProperty(gift, "scale", scaleInFlight, 1s));
    co_await tween(Seconds(path.length() / giftPixelsPerSecond), place, QEasingCurve::Linear);
    playSound("gift");
    co_await wait(300ms);
    co_await tweenProperty(gift, "scale", 1, 500ms, QEasingCurve::OutBack);
    co_await tweenProperty(gift, "scale", 0, 500ms, QEasingCurve::InBack);
    // Frees the gift's place under `maxGiftsInFlight`.
    destroyItem(gift);
}
