/*
 * Forwards each request of the match to the socket transport or to the room service. The link
 * keeps no state of its own: sends, flags and queries go straight to whichever controller is
 * current at that moment. Calls that need the socket throw when there is none, while those about
 * the room service mostly check first that it is there and answer false or do nothing.
 */
#include "online/transport/controllers_link.hpp"

#include "app_state/dice_codes.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

#include <stdexcept>

namespace {

// Looked up anew for each call, so no reference outlives a change of transport. A missing one is a
// `std::logic_error`, not a silent loss of the message.
WebSocketController& socket() {
    WebSocketController* controller = WebSocketController::SharedInstance();
    if (!controller)
        throw std::logic_error("there is no match transport");
    return *controller;
}

class ControllersLink final : public MatchLink {
public:
    void sendReady() override { socket().sendReadyMessage(); }
    // Rolls, moves and results share `sendDiceData`. A roll passes -1 because it concerns no pawn;
    // a move puts its distance where the face goes, and a result puts a dice code there.
    void sendRoll(int face, int botId) override { socket().sendDiceData(face, -1, botId); }
    void sendMove(int distance, int pawn, int botId) override {
        socket().sendDiceData(distance, pawn, botId);
    }
    void sendResult(int pawn, int botId) override { socket().sendDiceData(dice_code::result, pawn, botId); }
    void sendHandOver(int botId, bool evenWhileCatchingUp) override {
        socket().finishPlaying(botId, evenWhileCatchingUp);
    }
    void sendRemoval(int playerId) override { socket().removeOnePlayer(playerId); }
    void askForState() override { socket().SyncDataAfterResume(); }

    void beginMatch() override { socket().isMatchRunning = true; }
    void heedPauses() override { socket().togglePause(false); }
    void setPawnWalking(bool isWalking) override { socket().isPlayerBusy = isWalking; }
    void checkLink() override { socket().CheckSocketConnection(); }
    void reconnect() override { socket().StartReconnectProtocol(); }
    // Without a live room service this returns before `socket()`, so it cannot throw for want of a
    // transport in that case.
    void stopReconnecting() override {
        if (PhotonController::Live())
            socket().StopReconnectProtocol();
    }
    void endConnection(const QString& reason) override { socket().resetConnection(reason); }
    void dropConnection() override { socket().closeSocket(); }

    QString matchId() const override { return socket().MATCH_ID; }
    int lastSenderId() const override { return socket().lastPlayerId; }
    // Hands over the finishers once: the flag is cleared and the list emptied in the same call, so
    // a second call gives nothing until the transport raises the flag again. While the flag is
    // down, the list stays untouched.
    std::vector<int> newFinishers() override {
        WebSocketController& transport = socket();
        return std::exchange(transport.isPlayerWon, false) ? std::exchange(transport.wonPlayerIds, {})
                                                           : std::vector<int>();
    }

    bool isInRoom() const override {
        return PhotonController::Live() && PhotonController::IsUserConnectedToRoom();
    }
    bool isDebugging() const override { return PhotonController::IsDebugEnabled(); }
    bool allowsCheats() const override {
        return PhotonController::Available() && PhotonController::IsCheatEnabled();
    }
    void addDebugLine(const QString& line, const QString& colour) override {
        if (PhotonController* service = PhotonController::Live();
            service && PhotonController::IsDebugEnabled())
            service->AddErrorLog(line, colour);
    }
};

} // namespace

// The object has no members to fill, so it can be made before there is a transport; the first call
// that needs the socket is what requires one.
std::shared_ptr<MatchLink> makeControllersLink() {
    return std::make_shared<ControllersLink>();
}
