#pragma once

#include "engine/scene/reach.hpp"
#include "harness/client.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

/// Somebody who plays whatever board the client shows: after a moment's thought they tap the die, or one of
/// the movable pawns at random. They touch nothing else, and only what is within reach.
class SimulatedPerson {
public:
    SimulatedPerson(Client& client, std::uint64_t seed) : client_(client), random_(seed) { lookAgain(); }
    SimulatedPerson(const SimulatedPerson&) = delete;

    /// Set while they look away.
    bool isIdle = false;

private:
    void lookAgain() {
        glance_ = client_.simulation().clock().callAfter(Seconds(random_.real(0.4, 1.2)), [this] {
            if (!isIdle && !client_.world().isPaused())
                play();
            lookAgain();
        });
    }

    void play() {
        const World::Scope scope(client_.world());
        const GameManager* match = GameManager::SharedInstance();
        const PlayersGroup* seat = match ? match->seatInTurn() : nullptr;
        if (!seat || !seat->isPlayedByHand())
            return;
        QList<QQuickItem*> choices;
        for (const Player* pawn : seat->playerScript)
            if (isShowing(pawn->boxCollider))
                choices.append(pawn->boxCollider);
        if (choices.isEmpty() && isShowing(seat->Dice) && !match->isStopDice)
            choices.append(seat->Dice);
        if (choices.isEmpty())
            return;
        if (QQuickItem* choice = random_.pick(choices); Reach().includes(choice))
            client_.tap(choice);
    }

    Client& client_;
    Random random_;
    Subscription glance_;
};
