/*
 * Fills in an online seat's panel and runs its two animations, the time bar and the chat bubble,
 * each as a named task that is stopped before it is started again. The bar only shows time: it
 * counts down by itself from the value it is given, while the red warning and the waiting text
 * come by separate calls.
 */
#include "match/seats/seat_panel.hpp"

#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"
#include "engine/time/tween.hpp"
#include "match/seats/players_group.hpp"
#include "texts/online_board.hpp"

namespace {

constexpr auto barTask = "bar";
constexpr auto bubbleTask = "showMessage";

} // namespace

QString avatarOf(const PlayerDetails& player) {
    return World::current().sprites().exists(player.profilePicture) ? player.profilePicture
                                                                    : "user_icon/user";
}

void SeatPanel::showPlayer(const PlayerDetails& player) {
    setText(userName, player.userName);
    showText(level, localised(textkey::seatLevel).arg(player.userLevel));
    setSprite(flag, flagOf(player.countryName));
    setSprite(photo, avatarOf(player));
    setText(userId, player.id);
    setActive(pawnImage, appState().totalPlayersCount == 2);
}

void SeatPanel::showLives(int count) {
    // Lives go out from the left: with three icons and one life, the test compares 3, 2 and 1 with
    // 1, so just the last icon is green.
    for (qsizetype index = 0; index < lifeIcons.size(); ++index)
        setSprite(lifeIcons[index],
                  lifeIcons.size() - index <= count ? "LifeIndicator/life_green" : "LifeIndicator/life_red");
}

void SeatPanel::runBar(Seconds remaining) {
    stopTask(barTask);
    // hideBar leaves the overlay as it is, so red from an earlier countdown is cleared here.
    setActive(redOverlay, false);
    setActive(timerBar, true);
    startTask(barTask, drainBar(remaining));
}

Task SeatPanel::drainBar(Seconds remaining) {
    // The bar loses a pixel in about this time; where nobody looks, it may be lazier.
    const Seconds step = world().scenes().isDrawn() ? 50ms : 1s;
    // The share is of the full waiting time, not of the starting value, so a bar resumed halfway
    // starts about half full. Under 600 ms the difference is negative and is held at 0.
    for (; remaining > 0s; remaining -= co_await wait(step))
        setItemProperty(timerBar, "fillAmount",
                        std::max((remaining - emptyFrom) / PlayersGroup::ONLINE_PLAYER_WAITING_TIME, 0.0));
}

void SeatPanel::showHurry(bool isAloud) {
    setActive(redOverlay, true);
    if (isAloud && appState().isSoundOn)
        sound_.playOneShot("timer");
}

void SeatPanel::hideBar() {
    stopTask(barTask);
    setActive(timerBar, false);
}

void SeatPanel::showWaiting(const QString& text) {
    showText(connectionText, text);
    setActive(connectionText, !text.isEmpty());
}

void SeatPanel::showMessage(const QString& text) {
    setText(messageText, text);
    stopTask(bubbleTask);
    startTask(bubbleTask, showBubble());
}

Task SeatPanel::showBubble() {
    constexpr Seconds easing = 300ms;
    messageBox->setScale(0);
    setActive(messageBox, true);
    co_await tweenProperty(messageBox, "scale", 1, easing, QEasingCurve::OutBack);
    // The opening counts towards the 3 s: 300 ms to grow, 2.7 s at rest, then another 300 ms to
    // shrink.
    co_await wait(3s - easing);
    co_await tweenProperty(messageBox, "scale", 0, easing, QEasingCurve::InBack);
    setActive(messageBox, false);
}
