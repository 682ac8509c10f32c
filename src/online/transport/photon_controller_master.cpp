/*
 * Answers requests raised in the room and brings the match to its start, mostly as the room's
 * master. answerRequest charges the sender's allowance and lets any client answer a waiting
 * player, while bots, moves, reconnects and the like go to answerAsMaster on the master alone. A
 * start comes from filling up with bots, from ForceStartMatch or from a MATCH_STARTS request, and
 * in each case the event carries what GetMatchStartsObject builds. When nobody is left to wait
 * for, checkReadiness picks the first mover and announces it.
 */
#include "online/transport/bots.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/photon_controller.hpp"

#include <algorithm>

void PhotonController::answerRequest(const RoomEvent& event, const Json& request) {
    const int code = event.code;
    // Spent before the other tests, so a request that is refused further down has used up
    // allowance as well. Each sender has an account of its own.
    if (!allowances_[event.senderActor].spend(code, event.payload, world().realTime()))
        return;
    // Another "Match Starts" would turn everybody's back key off for the rest of the match.
    if (IsMatchRunning() && (code == SEND_BOT || code == WAITING_FOR_OPPONENT || code == MATCH_STARTS))
        return;
    if (code == WAITING_FOR_OPPONENT) {
        raise(WAITING_FOR_OPPONENT_RESPONSE, GetWaitingForOpponentObject(textIn(request, wire::matchId)));
    } else if (code == MATCH_STARTS) {
        // The master may answer repeatedly, another client only as long as no start has been
        // triggered on it.
        if (IsUserRoomFull() && (IsMaster() || !IsMatchStartTriggered())) {
            status().IsWaitingForOpponents = false;
            raise(MATCH_STARTS_RESPONSE, GetMatchStartsObject(textIn(request, wire::matchId)));
        }
    } else if (IsMaster()) {
        answerAsMaster(code, request);
    }
}

void PhotonController::answerAsMaster(int code, const Json& request) {
    switch (code) {
    case SEND_USER_DETAILS:
        return RaiseEvent(SEND_USER_DETAILS_RESPONSE,
                          userDetailsAnswer(ExtractPlayerDetails(textIn(request, wire::userId))),
                          Receivers::ToAll);
    case SEND_BOT:
        stampMatchRecord();
        // A room that is already full gets no bots but is still announced.
        if (!IsUserRoomFull())
            fillWithBots();
        return announceBots(textIn(request, wire::matchId));
    case DICE_ROLL:
        return announceMove(request);
    case OPPONENT_LEFT:
        if (const auto id = asInt(member(request, wire::opponentId)))
            raise(OPPONENT_LEFT_RESPONSE, GetOpponentLeftObject(QString::number(*id)));
        return;
    case USER_RECONNECTED:
        return raise(USER_RECONNECTED_RESPONSE, GetGameSyncObject(request));
    case GET_BETTING_PRIZE:
        return raise(GET_BETTING_PRIZE_RESPONSE, GetBettingPrizeObject());
    case SEND_MESSAGE:
        // A message that is not a string is dropped without an answer.
        if (member(request, wire::message).is_string())
            raise(SEND_MESSAGE_RESPONSE, {{wire::message, member(request, wire::message)},
                                          {wire::from, textIn(request, wire::from)}});
    }
}

/// Bots take the free actor numbers from the lowest up, and the place of any player who shows no profile.
void PhotonController::fillWithBots() {
    const int seats = std::min(room()->maxPlayers, wire::maxSeats);
    // Closed before the loop, so that nobody new joins while the places are given out.
    client().setOpen(false);
    for (int actorNumber = 1; actorNumber <= seats; ++actorNumber) {
        // In a room for four with actors 1 and 3, both with profiles, numbers 2 and 4 are vacant.
        // An actor without a profile gives way to a bot of the same number, except for the local
        // player, who is left out either way.
        const bool isVacant =
            room()->player(actorNumber) ? !GetPhotonPlayer(actorNumber) : room()->playerCount() < seats;
        if (isVacant && actorNumber != room()->localActor) {
            PhotonPlayerDetails bot = GetBotPlayerDetails(actorNumber);
            // Without a number of its own the bot would get one above the highest from AddBot, not
            // the vacant one.
            bot.actorNumber = actorNumber;
            AddBot(bot);
        }
    }
    // One write serves all the bots, since AddBot itself writes nothing to the room's properties.
    client().setRoomProperties(matchRecordProperties());
}

void PhotonController::announceBots(const QString& matchId) {
    // onEvent treats SEND_BOT_RESPONSE like MATCH_STARTS_RESPONSE, so a full room needs no
    // separate start event.
    if (IsUserRoomFull())
        raise(SEND_BOT_RESPONSE, GetMatchStartsObject(matchId));
    else
        NotifyWaitingForOpponent(true);
}

void PhotonController::AddBotPlayer(const PhotonPlayerDetails& playerDetails) {
    if (!IsMaster() || IsUserRoomFull())
        return;
    // False means that the record did not take the bot as new, for instance because its nick is
    // already there. The announcement goes out all the same.
    if (AddBot(playerDetails))
        client().setRoomProperties(matchRecordProperties());
    announceBots(room()->name);
}

void PhotonController::ForceStartMatch() {
    if (!IsMaster() || IsUserRoomFull() || IsMatchStartTriggered() || IsMatchRunning())
        return;
    // The limit comes down to those present: 2 for two players in a room for four. This precedes
    // GetMatchStartsObject, which sets isFull anew from IsUserRoomFull and writes the properties
    // only for a full room.
    client().setMaxPlayers(room()->playerCount());
    client().setOpen(false);
    client().setVisible(false);
    status().IsWaitingForOpponents = false;
    MatchDetails.isFull = true;
    raise(MATCH_STARTS_RESPONSE, GetMatchStartsObject(MatchDetails.id));
}

/// Once every seat is ready, a bot or gone, the last human to have joined moves first.
bool PhotonController::checkReadiness() {
    if (IsMatchRunning() || NotifiedAllPlayersReady() || !IsMaster() || !IsUserRoomFull() ||
        PlayersAlreadyLeft.contains(client().nick()))
        return false;
    QString firstMover;
    // Seats A, bot, B with A and B ready give B; if B has left, they give A. A single human who is
    // not ready, or has no profile yet, puts the announcement off.
    for (const QString& nick : Seats()) {
        const PhotonPlayer* player = GetPhotonPlayer(nick);
        // Tested before the profile, because someone who has left may have none and must not hold
        // up the others.
        if (PlayersAlreadyLeft.contains(nick) || (player && player->IsBot()))
            continue;
        if (!player || !PlayersReady.contains(nick))
            return false;
        firstMover = nick;
    }
    if (!firstMover.isEmpty())
        NotifyAllplayersReady(firstMover);
    return !firstMover.isEmpty();
}

void PhotonController::NotifyAllplayersReady(const QString& nick) {
    // Set before the event is raised, so that another checkReadiness stops at its first test.
    status().NotifiedAllPlayersReady = true;
    raise(ALL_PLAYERS_READY_RESPONSE, {{wire::status, wire::allPlayersReady},
                                       {wire::StartWithPlayer, nick},
                                       {wire::playersLeft, embeddedList(PlayersAlreadyLeft)}});
}
