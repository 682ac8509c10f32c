/*
 * Stacks the pawns of a square from layer 2 upwards, so three pawns get 2, 3 and 4, and renumbers
 * the rest when one leaves.
 */
#include "match/seats/stop_point.hpp"

#include "match/seats/player.hpp"

void StopPoint::enter(Player& pawn) {
    pawn.setSortingOrder(static_cast<int>(onOnePoint.size()) + PAWN_START_LAYERORDER);
    onOnePoint.push_back(&pawn);
}

void StopPoint::leave(Player& pawn) {
    std::erase(onOnePoint, &pawn);
    pawn.setSortingOrder(PAWN_START_LAYERORDER);
    RefreshSortOrderIndex();
}

void StopPoint::RefreshSortOrderIndex() const {
    int order = PAWN_START_LAYERORDER;
    for (Player* pawn : onOnePoint)
        pawn->setSortingOrder(order++);
}
