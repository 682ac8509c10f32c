/*
 * Works out the seats of matches played on one device: the names against the computer, the colour
 * that the board is laid out for, and the exchange of colours during set-up. The functions work on
 * their arguments alone and keep no state.
 */
#include "app/setup/seating.hpp"

#include "texts/common.hpp"

PerColour<std::optional<TextKey>> seatsAgainstComputer(Colour human, int playerCount) {
    using namespace textkey;
    // By the player's colour, the seats from red to green. Yellow's row does not follow the others' pattern.
    constexpr PerColour<PerColour<std::optional<TextKey>>> fourPlayers{{{
        {{nameYou, nameComputer1, nameComputer2, nameComputer3}},
        {{nameComputer3, nameYou, nameComputer1, nameComputer2}},
        {{nameComputer3, nameComputer1, nameYou, nameComputer2}},
        {{nameComputer1, nameComputer2, nameComputer3, nameYou}},
    }}};
    if (playerCount == 4)
        return fourPlayers[human];

    // All seats start out without a name, so two players leave two seats empty, and a count other
    // than 2 or 4 leaves all of them empty.
    PerColour<std::optional<TextKey>> seats;
    if (playerCount == 2) {
        seats[human] = nameYou;
        // The opponent sits two places on in the order of colours: red, the first seat, faces the
        // third.
        seats[human + 2] = nameComputer;
    }
    return seats;
}

Colour localBoard(std::span<const Colour> players) {
    using enum Colour;
    struct Row {
        std::array<Colour, 3> players;
        Colour board;
    };
    // Three players in any other arrangement get the blue board.
    constexpr std::array<Row, 9> threePlayers{{
        {{Red, Green, Yellow}, Red},
        {{Red, Yellow, Green}, Red},
        {{Yellow, Green, Red}, Red},
        {{Green, Yellow, Red}, Red},
        {{Green, Red, Yellow}, Red},
        {{Yellow, Blue, Red}, Yellow},
        {{Red, Blue, Yellow}, Yellow},
        {{Green, Yellow, Blue}, Green},
        {{Blue, Yellow, Green}, Green},
    }};
    if (players.size() == 2)
        return players.front();
    // The order of the players counts: {Red, Green, Yellow} gives red, but {Yellow, Red, Green}
    // has no row and gives blue. Lengths are compared too, so four players match no row.
    for (const Row& row : threePlayers)
        if (std::ranges::equal(row.players, players))
            return row.board;
    return Blue;
}

void takeColour(std::span<Colour> players, std::size_t player, Colour colour) {
    // The holder must get the player's old colour before that is overwritten. If player 0 of {Red,
    // Blue, Green} takes green, the result is {Green, Blue, Red}. A colour that nobody holds is
    // simply taken, and taking one's own changes nothing.
    if (const auto holder = std::ranges::find(players, colour); holder != players.end())
        *holder = players[player];
    players[player] = colour;
}
