#pragma once

#include "harness/online_table.hpp"
#include "harness/simulated_person.hpp"
#include "support/test_client.hpp"

/// An online match that fails the test on any error that a client caught.
class CheckedTable : public OnlineTable {
public:
    using OnlineTable::OnlineTable;
    ~CheckedTable() {
        for (int index = 0; index < humans(); ++index)
            EXPECT_THAT((*this)[index].takeErrors(), testing::IsEmpty());
    }

    /// From now on somebody plays at every client.
    void play() {
        for (int index = 0; index < humans(); ++index)
            people.emplace_back((*this)[index], index);
    }
    void advance(Seconds time) { simulation.advance(time); }
    /// What the match has gained or cost the client so far.
    int gain(int index) {
        constexpr int startingCoins = 1000;
        return on(index, [] { return appState().GetTotalCoins(); }) - startingCoins;
    }
    /// The client whose own seat has the turn. The last to join moves first.
    bool hasTurn(int index) { return match(index).seatInTurn() == &seatOf(index, index); }

    std::deque<SimulatedPerson> people;
};
