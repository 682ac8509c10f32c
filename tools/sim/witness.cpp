/*
 * Checks one client's online match against what the rules of payment and its fellow players say.
 * The constructor notes the wallet and subscribes to the match events, which collect the match id,
 * the plays as text, the place and any lost life. The check methods later compare these with the
 * expected coins or with another witness, and throw through require at the first mismatch. The
 * visitor must outlive the witness, which keeps a reference to it.
 */
#include "witness.hpp"

#include "online/transport/web_socket_controller.hpp"

namespace {

constexpr std::array stakeFees{100, 200, 500};

/// What the server's default tables and the friends' split pay, written here a second time on purpose.
int prizeFor(const Meeting& meeting, int seats, int place) {
    using Percentages = std::array<int, 4>;
    // Places left out are zero and pay nothing. Four seats at stake 1 make a pot of 4 * 200 = 800,
    // which pays 480, 160, 80 and 0.
    const Percentages ofPot = seats == 4   ? Percentages{60, 20, 10}
                              : seats == 3 ? Percentages{80, 10}
                                           : Percentages{meeting.isAmongFriends ? 100 : 95};
    return seats * stakeFees.at(meeting.stake) * ofPot.at(place) / 100;
}

} // namespace

// The wallet is read here, so a witness must be made before the fee is taken; otherwise checkCoins
// would miss the fee.
Witness::Witness(const Run& run, Visitor& visitor, int number)
    : run_(run), visitor_(visitor), number_(number), trace_(run, visitor.client, number),
      coinsBefore_(visitor.ask([] { return appState().GetTotalCoins(); })) {
    auto& events = visitor.client.world().local<MatchEvents>();
    events.started.subscribe(this, [this] {
        matchId_ = WebSocketController::SharedInstance()->MATCH_ID;
        seats_ = static_cast<int>(GameManager::SharedInstance()->seatsInPlay().size());
    });
    events.rolled.subscribe(this, [this](Colour seat, int face) {
        plays_.append(QString::asprintf("%s rolls %d", nameOf(seat), face));
    });
    events.moved.subscribe(this, [this](rules::PawnId pawn, int from, int to) {
        plays_.append(
            QString::asprintf("%s %d moves from %d to %d", nameOf(pawn.seat), pawn.index, from, to));
    });
    events.captured.subscribe(this, [this](rules::PawnId pawn) {
        plays_.append(QString::asprintf("%s %d is captured", nameOf(pawn.seat), pawn.index));
    });
    events.ended.subscribe(this, [this](MatchOutcome outcome, const std::vector<Colour>& ranks) {
        const GameManager& match = *GameManager::SharedInstance();
        wasAnyLifeLost_ = std::ranges::any_of(match.seatsInPlay(), [](const PlayersGroup* seat) {
            return seat->lifeCount < PlayersGroup::fullLives;
        });
        // Read at the moment of the end, while the board still holds this match.
        hasFinished_ = match.seat(*appState().serverGivenColor).isWin();
        const auto own = std::ranges::find(ranks, *appState().serverGivenColor);
        // With leavers, the last player on the board can stand high in the ranks and still have lost.
        const bool hasLostAmongLeavers = run_.hasFaults && !match.isPlayerWon(appState().USER_ID);
        // The place is the distance from the front of the ranks, so the winner gets 0. It stays
        // empty after a quit or a disconnection, or if the own colour is not ranked.
        if (outcome == MatchOutcome::Result && own != ranks.end() && !hasLostAmongLeavers)
            place_ = static_cast<int>(own - ranks.begin());
    });
}

void Witness::require(bool holds, const QString& what) const {
    if (!holds)
        throw std::runtime_error(QString("client %1 %2").arg(number_).arg(what).toStdString());
}

void Witness::checkCoins(const Meeting& meeting) const {
    require(hasStarted() || !place_, "won a match that never began");
    // Winning between two friends at stake 0 brings 200 - 100 = 100 coins; starting without a
    // place costs 100; a match that never began must leave the wallet as it was.
    const int due =
        (place_ ? prizeFor(meeting, seats_, *place_) : 0) - (hasStarted() ? stakeFees.at(meeting.stake) : 0);
    const int gain = visitor_.ask([] { return appState().GetTotalCoins(); }) - coinsBefore_;
    require(gain == due, QString("gained %1 coins, not %2").arg(gain).arg(due));
}

void Witness::checkUndisturbed() const {
    require(hasStarted() && trace_.outcome() == MatchOutcome::Result, "came to no result");
    require(!wasAnyLifeLost_, "saw a life lost");
}

void Witness::checkAgreement(const Witness& other) const {
    const QString name = "client " + QString::number(other.number_);
    // Without faults the ids must agree, and two clients that never started also pass, as both ids
    // are empty. The next test then ends the comparison.
    require(run_.hasFaults || matchId_ == other.matchId_, "never met " + name);
    if (&other == this || !hasStarted() || matchId_ != other.matchId_)
        return;
    if (trace_.outcome() == MatchOutcome::Result && other.trace_.outcome() == MatchOutcome::Result)
        require(trace_.ranks().at(0) == other.trace_.ranks().at(0), "names another winner than " + name);
    // An unplaced other never equals a place, so two clients without one do not clash.
    require(!place_ || place_ != other.place_, "took the same place as " + name);
    if (run_.hasFaults)
        return;

    // Finds the first play that differs. If this list ends first, the rest may be missing only for
    // a player who had finished. If the other list ends first, nothing is reported here, so the
    // check has to be made in both directions.
    const auto [mine, theirs] = std::ranges::mismatch(plays_, other.plays_);
    if (mine == plays_.end())
        require(theirs == other.plays_.end() || hasFinished_, "missed plays that " + name + " saw");
    else if (theirs != other.plays_.end())
        require(false, QString("saw \"%1\" where %2 saw \"%3\"").arg(*mine, name, *theirs));
}
