/*
 * Plays one whole match on a single client, with a simulated person at the controls, and gives the
 * virtual time it took. The trace serves as the watch: the wait ends with an outcome, after 30 s
 * of silence or at 12 h, and only a result that is also on show passes.
 */
#include "harness/game_client.hpp"
#include "harness/simulated_person.hpp"
#include "trace.hpp"

namespace {

constexpr Seconds longestOfflineSilence = 30s;
constexpr Seconds longestOfflineMatch = 12h;

template <bool isAgainstComputer>
Seconds playOffline(const Run& run) {
    GameClient client(run.clientOptions());
    client.reachMenu();
    const Trace trace(run, client);
    const SimulatedPerson person(client, run.seedFor(0));

    Random choices(run.seedFor(1));
    const bool isFancyBoard = choices.range(0, 4) == 0;
    if (isAgainstComputer)
        client.playComputer(run.players, choices.pick(allColours), isFancyBoard);
    else
        client.playLocal(run.players, isFancyBoard);

    client.advanceUntil([&] { return trace.outcome() || trace.silence() > longestOfflineSilence; },
                        longestOfflineMatch);
    // Comes before the check for a stall, so that an engine error which froze the match is
    // reported as itself.
    requireNoErrors(client);
    if (trace.outcome() != MatchOutcome::Result || !client.shows("GameCompleteScreen"))
        throw std::runtime_error("the match stalled");
    return client.simulation().clock().now();
}

bool isAlone(const Run& run) {
    return run.humans == 1 && !run.hasFaults;
}

const Mode computerMode(
    "computer", [](const Run& run) { return isAlone(run) && run.players != 3; }, playOffline<true>);
const Mode localMode("local", isAlone, playOffline<false>);

} // namespace
