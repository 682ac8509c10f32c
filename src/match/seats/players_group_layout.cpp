/*
 * Lays out the pawns of one seat that share an ordinary square, so that each can be seen. stacks
 * groups them by position, the rules give each index a slot with an offset and a scale, and
 * takeSlot applies it. adjustATPosition chooses between spreading and lining up, depending on the
 * board.
 */
#include "app_state/log_handller.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

namespace {

void takeSlot(Player& pawn, const rules::Slot& slot) {
    constexpr Seconds scaleDuration = 200ms;
    // The pawn jumps to its new point at once, while its size changes over 200 ms.
    pawn.standAt(slot.offset, slot.scale);
    pawn.scaleTo(slot.scale, scaleDuration);
}

/// Red and yellow face each other, and so do blue and green.
bool isBlueOrGreen(Colour colour) {
    // These two colours have the odd indices, 1 and 3.
    return indexOf(colour) % 2 == 1;
}

bool isFlipped(const BoardView& board) {
    // With blue on corner 0 or 2 the board is a quarter turn away from corners 1 and 3, which
    // swaps upright and level lines for each seat.
    return board.cornerOf(Colour::Blue) % 2 == 0;
}

} // namespace

// Walking pawns are left out, as placing them would pull them off their path. Within a square the
// pawns keep the order of playerScript, which fixes their slots.
std::map<int, std::vector<Player*>> PlayersGroup::stacks() const {
    std::map<int, std::vector<Player*>> byPosition;
    for (Player* pawn : playerScript)
        if (const int position = pawn->currentPosition;
            position != rules::yard && !rules::isSafe(position) && !pawn->isWalking())
            byPosition[position].push_back(pawn);
    return byPosition;
}

void PlayersGroup::adjustATPosition() {
    LogHandller::printNormalText("Inter In adjust2...............");
    bool hasStack = false;
    for (const auto& [position, stack] : stacks()) {
        // A pawn left alone gives up the slot it had while others stood with it.
        if (stack.size() == 1)
            stack.front()->standAt();
        else
            hasStack = true;
    }
    if (hasStack)
        manager->board->spreadsStacks ? SetNonSafeHousePosition() : SetPosVer();
}

void PlayersGroup::SetNonSafeHousePosition() {
    for (const auto& [position, stack] : stacks()) {
        const auto count = static_cast<int>(stack.size());
        // Squares with a single pawn are skipped by the count test.
        for (int index = 0; count > 1 && index < count; ++index) {
            takeSlot(*stack[index], rules::stackSlot(index, count));
            // Later pawns are drawn above earlier ones, starting from the lowest order that
            // setSortingOrder accepts.
            stack[index]->setSortingOrder(index + StopPoint::PAWN_START_LAYERORDER);
        }
    }
}

void PlayersGroup::SetPosVer() {
    // The two tests work as an exclusive or. With blue on corner 1 blue's stacks stand upright and
    // red's lie level; with blue on corner 0 it is the other way round.
    const bool isVertical = isBlueOrGreen(colour()) != isFlipped(*manager->board);
    if (isFlipped(*manager->board))
        LogHandller::printNormalText(isVertical ? "Enter in Vertical......" : "Enter in Horizontal......");
    lineUpStacks(isVertical);
}

void PlayersGroup::SetPosHor() {
    // Equality in place of inequality gives the opposite direction to SetPosVer for the same seat
    // and board.
    const bool isVertical = isBlueOrGreen(colour()) == isFlipped(*manager->board);
    if (isFlipped(*manager->board))
        LogHandller::printNormalText(isVertical ? "Enter in verti......" : "Enter in Hori......");
    lineUpStacks(isVertical);
}

void PlayersGroup::lineUpStacks(bool isVertical) {
    for (const auto& [position, stack] : stacks()) {
        const auto count = static_cast<int>(stack.size());
        for (int index = 0; count > 1 && index < count; ++index) {
            Player& pawn = *stack[index];
            takeSlot(pawn, rules::fileSlot(index, count, isVertical));
            // In a level line the pawns keep the drawing order they had.
            if (isVertical)
                pawn.setSortingOrder(index + StopPoint::PAWN_START_LAYERORDER);
            if (count == rules::pawnsPerSeat)
                LogHandller::printNormalText(
                    QString("%1   (%2, %3)").arg(index + 1).arg(pawn.item()->x()).arg(pawn.item()->y()));
        }
    }
}

void PlayersGroup::setLayer(Layer layer) {
    // The signal is sent only when the layer really changes.
    if (std::exchange(drawingLayer_, static_cast<int>(layer)) != static_cast<int>(layer))
        emit drawingLayerChanged();
}
