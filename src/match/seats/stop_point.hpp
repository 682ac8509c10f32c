#pragma once

#include <vector>

class Player;

/// A safe square. It keeps its pawns in the order in which they came, and draws them in that order.
class StopPoint {
public:
    static constexpr int PAWN_START_LAYERORDER = 2;
    static constexpr int HIGHLIGHT_START_LAYERORDER = 20;

    void enter(Player& pawn);
    void leave(Player& pawn);
    const std::vector<Player*>& pawns() const { return onOnePoint; }

private:
    void RefreshSortOrderIndex() const;

    std::vector<Player*> onOnePoint;
};
