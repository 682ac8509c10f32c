/*
 * Numbers a pawn's square as from a blue corner, walks it, and restacks it by its progress.
 */
#include "app_state/log_handller.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

int Player::getVisualPosition() const {
    const int corner = playerGroupScript->manager->board->cornerOf(id().seat);
    return rules::globalSquare(Colour::Blue + corner, currentPosition);
}

void Player::temp() {
    move(10);
    LogHandller::printNormalText(QString("map name = ") + nameOf(id().seat));
}

void Player::SetSiblingNumber() {
    constexpr int lastIndex = 16;
    // Three squares share an index: 1 to 3 give 1, 4 gives 2, and 46 onwards give 16. In the yard
    // the last index stays.
    if (currentPosition != rules::yard)
        ind_num = std::min((currentPosition + 2) / 3, lastIndex);
    QList<QQuickItem*> others = item()->parentItem()->childItems();
    others.removeOne(item());
    if (ind_num < others.size())
        item()->stackBefore(others[ind_num]);
    else
        item()->stackAfter(others.last());
}
