/*
 * Plays an online or friends match with one or more clients on a shared virtual clock, in slices
 * of 250 ms. In each slice the clients advance and glance, then faults may strike, then hanging
 * clients are sought. When all are home, the witnesses' accounts are checked against each other
 * and against the meeting; after a match with faults, the clients must also get into a second one.
 * Logs are kept on success and failure alike, and a failure carries the story of its faults.
 */
#include "app_state/log_handller.hpp"
#include "engine/files.hpp"
#include "faults.hpp"
#include "witness.hpp"

namespace {

constexpr Seconds glanceInterval = 250ms;
/// Longer than a friends room waits, or the longest fault with all the watchdogs that follow it.
constexpr Seconds longestOnlineSilence = 8min;
constexpr Seconds longestOnlineMatch = 6h;

/// The server and the people of one run.
class OnlineRun {
public:
    // Each purpose has its own number: 0 for the stake, 1 for the faults, 2 and up for the
    // visitors. Adding faults thus leaves the visitors' seeds as they were. The visitors must
    // exist before the faults, which read the clock through the first of them.
    OnlineRun(const Run& run, bool isAmongFriends)
        : run_(run), agreed_{.isAmongFriends = isAmongFriends,
                             .players = run.players,
                             .humans = run.humans,
                             .stake = Random(run.seedFor(0)).range(0, 3),
                             .waitsForHost = !run.hasFaults} {
        for (int number = 0; number < run.humans; ++number)
            visitors_.emplace_back(run.clientOptions(number, &simulation_), run.seedFor(2 + number));
        if (run.hasFaults)
            faults_.emplace(visitors_, run.seedFor(1));
    }

    Seconds play() {
        try {
            playMatch();
            if (faults_)
                startAnotherMatch();
        } catch (const std::exception& error) {
            keepLogs();
            throw std::runtime_error(error.what() +
                                     (faults_ ? " (" + faults_->story().toStdString() + ')' : ""));
        }
        keepLogs();
        return simulation_.clock().now();
    }

private:
    void setOut() {
        // A fresh copy, so nothing written into the meeting during one match carries over to the
        // next.
        meeting_ = agreed_;
        for (Visitor& visitor : visitors_)
            visitor.setOut(meeting_, &visitor == &visitors_.front());
    }

    void step() {
        simulation_.advance(glanceInterval);
        for (Visitor& visitor : visitors_) {
            visitor.glance();
            requireNoErrors(visitor.client);
        }
    }

    void playMatch() {
        std::deque<Witness> witnesses;
        for (int number = 0; number < run_.humans; ++number)
            witnesses.emplace_back(run_, visitors_[number], number);
        setOut();
        // A fault under way keeps the loop going even with all clients home, since it is lifted
        // only by the step of the faults.
        while (!std::ranges::all_of(visitors_, &Visitor::isHome) || (faults_ && faults_->isAnyUnderWay())) {
            step();
            if (faults_)
                faults_->step();
            for (int number = 0; number < run_.humans; ++number)
                if (!visitors_[number].isHome() && (witnesses[number].silence() > longestOnlineSilence ||
                                                    simulation_.clock().now() > longestOnlineMatch))
                    throw std::runtime_error("client " + std::to_string(number) + " hangs");
        }

        // Long enough for the relay to forget broken links, and for a late payment to show.
        simulation_.advance(45s);
        step();
        for (const Witness& witness : witnesses) {
            if (!faults_)
                witness.checkUndisturbed();
            witness.checkCoins(meeting_);
            for (const Witness& other : witnesses)
                witness.checkAgreement(other);
        }
    }

    void startAnotherMatch() {
        setOut();
        // One limit for all clients together, not two minutes for each. The faults are no longer
        // stepped here, so no new one strikes.
        const Ticks limit = simulation_.clock().now() + 2min;
        for (int number = 0; number < run_.humans; ++number) {
            while (!visitors_[number].liveSeat() && simulation_.clock().now() < limit)
                step();
            if (!visitors_[number].liveSeat())
                throw std::runtime_error("client " + std::to_string(number) + " cannot start another match");
        }
    }

    void keepLogs() {
        for (int number = 0; number < run_.humans && !run_.logFolder.isEmpty(); ++number) {
            // The log functions take no client, so the scope must name the world first. The text
            // is written out before the file is read; an unreadable file gives an empty log.
            const World::Scope scope(visitors_[number].client.world());
            LogHandller::writeAllText();
            writeFileAtomically(
                QString("%1/seed-%2-client-%3.log").arg(run_.logFolder).arg(run_.seed).arg(number),
                readFile(LogHandller::filePath()).value_or(QByteArray()));
        }
    }

    const Run& run_;
    const Meeting agreed_;
    Meeting meeting_;
    Simulation simulation_;
    // A deque keeps its elements in place as it grows, so pointers to visitors stay valid. The
    // simulation is declared earlier because the clients' options point to it.
    std::deque<Visitor> visitors_;
    std::optional<Faults> faults_;
};

const Mode onlineMode(
    "online", [](const Run& run) { return run.players != 3 && run.humans >= 1 && run.humans <= run.players; },
    [](const Run& run) { return OnlineRun(run, false).play(); });
const Mode friendsMode(
    "friends", [](const Run& run) { return run.humans >= 2 && run.humans <= run.players; },
    [](const Run& run) { return OnlineRun(run, true).play(); });

} // namespace
