/*
 * Draws one to five faults from a seed and lets them fall on the clients of an online match as
 * virtual time passes. Each step first notes which phases have begun, then takes every fault
 * through strike, lift and, while it stands, the check of its promise. The phase starts are shared
 * by all faults, and one whose phase never comes is never struck. Struck clients are remembered by
 * address, so the deque must outlive this object and keep its elements in place.
 */
#include "faults.hpp"

#include "online/transport/photon_controller.hpp"

namespace {

constexpr Seconds briefLoss = 10s;
/// Longer than the relay's grace and the board's watchdogs, any of which might still take the seat.
constexpr Seconds aftermath = 45s;

// The steps of all pawns are added up: four pawns that are each 3 short of home give 12 and count,
// while 3, 3, 3 and 4 give 13 and do not.
bool isNearlyHome(const PlayersGroup* seat) {
    int stepsLeft = 0;
    for (const Player* pawn : seat->playerScript)
        stepsLeft += rules::home - pawn->currentPosition;
    return stepsLeft <= 12;
}

} // namespace

Faults::Faults(std::deque<Visitor>& visitors, std::uint64_t seed) : visitors_(visitors), random_(seed) {
    phaseStarts_[SettingOut] = now();
    for (int count = random_.range(1, 6); count > 0; --count)
        faults_.push_back(draw());
}

Faults::Fault Faults::draw() {
    using enum Kind;
    Fault fault{.kind = random_.pick(std::array{Break, Outage, Outage, Stall, Pause, Pause, Idle, Quit}),
                .victim = random_.pick(std::array{Victim::Anybody, Victim::Master, Victim::BotDriver}),
                .phase =
                    random_.pick(std::array{SettingOut, Announced, Playing, Playing, LastMoves, LastMoves})};
    // Indexed by phase, so the order must follow the enum. A fault of LastMoves thus comes up to
    // 30 s after that phase began, one of Announced up to 6 s.
    const std::array<int, PhaseCount> latest{35, 6, random_.pick(std::array{60, 600}), 30};
    fault.delay = Seconds(random_.real(0, latest[fault.phase]));
    const Seconds longest = random_.pick(std::array<Seconds, 4>{briefLoss, briefLoss, 40s, 200s});
    // The factor keeps the length clear of its limits: a brief loss lasts 0.3 to 9.7 s, and one
    // drawn from 200 s lasts 6 to 194 s.
    fault.length = fault.kind == Break || fault.kind == Quit ? 0s : longest * random_.real(0.03, 0.97);
    return fault;
}

void Faults::notePhases() {
    for (Visitor& visitor : visitors_) {
        if (!phaseStarts_[Announced] && visitor.ask(PhotonController::IsMatchStartTriggered))
            phaseStarts_[Announced] = now();
        const PlayersGroup* seat = visitor.liveSeat();
        if (!phaseStarts_[Playing] && seat)
            phaseStarts_[Playing] = now();
        if (!phaseStarts_[LastMoves] && seat &&
            std::ranges::any_of(seat->manager->playerGroupScript, isNearlyHome))
            phaseStarts_[LastMoves] = now();
    }
}

void Faults::step() {
    notePhases();
    for (Fault& fault : faults_) {
        const auto& start = phaseStarts_[fault.phase];
        // If nobody can be chosen, the fault stays unstruck and is tried again at the next step.
        // One of zero length is struck and lifted within the same step.
        if (!fault.struck && start && now() >= *start + fault.delay)
            if (Visitor* victim = choose(fault.victim))
                strike(fault, *victim);
        if (fault.struck && !fault.isOver && now() >= fault.end)
            lift(fault);
        if (fault.promisesSeat)
            checkPromise(fault);
    }
}

Visitor* Faults::choose(Victim victim) {
    const auto fits = [victim] {
        const GameManager* match = GameManager::SharedInstance();
        return victim == Victim::Master ? PhotonController::IsMaster() : match && match->canPlayForBot();
    };
    std::vector<Visitor*> present;
    for (Visitor& visitor : visitors_) {
        if (visitor.isHome())
            continue;
        // When no client fits the wanted role, the loop runs out and the fault falls on a random
        // one of those not yet home.
        if (victim != Victim::Anybody && visitor.ask(fits))
            return &visitor;
        present.push_back(&visitor);
    }
    return present.empty() ? nullptr : random_.pick(present);
}

void Faults::strike(Fault& fault, Visitor& visitor) {
    // The promise is for a link that fails alone, and for a player who can afford the turn that it may cost.
    bool isAlone = true;
    for (Fault& other : faults_) {
        // The new fault is still unstruck, so it does not meet itself here. After an outage that
        // ended at 100 s, another at 130 s on the same client comes before 145 s, and both go
        // without the promise.
        if (other.struck == &visitor && now() < other.end + aftermath) {
            other.promisesSeat = false;
            isAlone = false;
        }
    }
    const PlayersGroup* seat = visitor.liveSeat();
    fault.promisesSeat =
        fault.kind <= Kind::Stall && fault.length < briefLoss && isAlone && seat && seat->lifeCount > 1;
    fault.struck = &visitor;
    fault.end = now() + toTicks(fault.length);

    constexpr std::array names{"broken link", "outage", "stall", "pause", "idleness", "quit"};
    const auto number =
        std::ranges::find(visitors_, &visitor, [](Visitor& each) { return &each; }) - visitors_.begin();
    story_.append(QString::asprintf("%s of client %td at %.2f s for %.2f s",
                                    names.at(static_cast<int>(fault.kind)), number, Seconds(now()).count(),
                                    fault.length.count()));
    switch (fault.kind) {
    case Kind::Break:
        return visitor.client.network().breakSockets();
    case Kind::Outage:
        return visitor.client.network().setReachable(false);
    case Kind::Stall:
        return visitor.client.network().stall(fault.length);
    case Kind::Pause:
        return visitor.client.world().setPaused(true);
    case Kind::Idle:
        visitor.player.isIdle = true;
        return;
    case Kind::Quit:
        return visitor.quit();
    }
}

void Faults::lift(Fault& fault) {
    fault.isOver = true;
    if (fault.kind == Kind::Outage)
        fault.struck->client.network().setReachable(true);
    else if (fault.kind == Kind::Pause)
        fault.struck->client.world().setPaused(false);
    else if (fault.kind == Kind::Idle)
        fault.struck->player.isIdle = false;
}

void Faults::checkPromise(Fault& fault) {
    const int id = fault.struck->ask([] { return appState().USER_ID; });
    bool hasCompany = false;
    bool isSeatLost = fault.struck->seesLostPanel();
    for (Visitor& other : visitors_) {
        const PlayersGroup* theirs = &other == fault.struck ? nullptr : other.liveSeat();
        const PlayersGroup* seen = theirs ? theirs->manager->GetPlayerGroup(id) : nullptr;
        if (seen && other.ask(PhotonController::IsUserConnectedToRoom)) {
            hasCompany = true;
            isSeatLost |= seen->isConnectionLost;
        }
    }
    // Once withdrawn, the promise is not made again. It needs another connected client with a live
    // seat who can still see this one, and it lapses 45 s after the fault's end.
    fault.promisesSeat = hasCompany && now() < fault.end + aftermath;
    if (fault.promisesSeat && isSeatLost)
        throw std::runtime_error("a link that was back within 10 s lost its seat");
}

// Faults not yet struck do not count, or a phase that never comes would keep the caller waiting
// for good.
bool Faults::isAnyUnderWay() const {
    return std::ranges::any_of(faults_, [](const Fault& fault) { return fault.struck && !fault.isOver; });
}
