#include "match/app_state/log_handller.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

void PlayersGroup::adjustATPosition() {
    LogHandller::printNormalText("Inter In adjust2...............");
    std::map<int, std::vector<Player*>> stacks;
    for (Player* pawn : playerScript)
        if (const int position = pawn->currentPosition;
            position != rules::yard && !rules::isSafe(position) && !pawn->isWalking())
            stacks[position].push_back(pawn);

    for (const auto& [position, stack] : stacks) {
        const auto count = static_cast<int>(stack.size());
        for (int index = 0; index < count; ++index) {
            Player& pawn = *stack[index];
            if (count == 1 || !manager->board->spreadsStacks) {
                pawn.standAt();
                continue;
            }
            const rules::Slot slot = rules::stackSlot(index, count);
            pawn.standAt(slot.offset);
            pawn.scaleTo(slot.scale, 200ms);
            pawn.setSortingOrder(index + StopPoint::PAWN_START_LAYERORDER);
        }
    }
}

void PlayersGroup::setLayer(Layer layer) {
    if (std::exchange(drawingLayer_, static_cast<int>(layer)) != static_cast<int>(layer))
        emit drawingLayerChanged();
}
