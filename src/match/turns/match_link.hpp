#pragma once

#include <QString>

#include <vector>

/// What a match asks of the network: the transport that carries its messages, and the room service where one
/// runs. The app provides the online transport's through `World::provide` when the game starts, and each
/// board's `GameManager` takes it as the board is made.
class MatchLink {
public:
    virtual ~MatchLink() = default;

    // What the board sends. What a client sends comes back to it too. A `botId` names a bot that this client
    // plays for; 0 is this client's own player.

    /// The board is set up and waits for the others.
    virtual void sendReady() = 0;
    /// `face` is a rolled face's index, from 0.
    virtual void sendRoll(int face, int botId) = 0;
    virtual void sendMove(int distance, int pawn, int botId) = 0;
    /// Where the pawns stand once that pawn has come home or gone back to its yard; from it the room learns
    /// of a finish.
    virtual void sendResult(int pawn, int botId) = 0;
    /// Hands the turn on; it passes when the message comes back. Only `evenWhileCatchingUp` sends it while
    /// this board may not send.
    virtual void sendHandOver(int botId, bool evenWhileCatchingUp) = 0;
    /// This client has put that player out of the match.
    virtual void sendRemoval(int playerId) = 0;
    /// Asks the room for the state of the match again.
    virtual void askForState() = 0;

    // The connection

    /// The ready message is out, and the match runs: a lost link is reconnected from now on.
    virtual void beginMatch() = 0;
    /// A pause of the app is the others' business from now on.
    virtual void heedPauses() = 0;
    /// While a pawn of this board walks, the transport holds back what arrives.
    virtual void setPawnWalking(bool isWalking) = 0;
    /// The network is there: the transport checks its own link, and reconnects a lost one.
    virtual void checkLink() = 0;
    /// The network is not there.
    virtual void reconnect() = 0;
    /// Gives up the room service's reconnection, where that service carries the match.
    virtual void stopReconnecting() = 0;
    /// Ends the match's connection. The reason is for the log.
    virtual void endConnection(const QString& reason) = 0;
    /// Drops the socket at once, without a notice that the others could take for a lost link.
    virtual void dropConnection() = 0;

    // What the transport has heard

    virtual QString matchId() const = 0;
    /// The sender of the last move, or the first mover.
    virtual int lastSenderId() const = 0;
    /// The players whom the room has reported finished since the match last asked, in the order in which
    /// they finished.
    virtual std::vector<int> newFinishers() = 0;

    // The room service

    /// Where the service carries the match and this client is in its room.
    virtual bool isInRoom() const = 0;
    /// The service's developer switches.
    virtual bool isDebugging() const = 0;
    virtual bool allowsCheats() const = 0;
    /// A line in the service's own log, while it carries the match and debugs.
    virtual void addDebugLine(const QString& line, const QString& colour) = 0;
};
