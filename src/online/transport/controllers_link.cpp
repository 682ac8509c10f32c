#include "online/transport/controllers_link.hpp"

#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

#include <stdexcept>

namespace {

WebSocketController& socket() {
    WebSocketController* controller = WebSocketController::SharedInstance();
    if (!controller)
        throw std::logic_error("there is no match transport");
    return *controller;
}

class ControllersLink final : public MatchLink {
public:
    void sendDiceData(int diceValue, int pawnNumber, int botId) override {
        socket().sendDiceData(diceValue, pawnNumber, botId);
    }
    void finishPlaying(int botId, bool isIgnoreRestriction) override {
        socket().finishPlaying(botId, isIgnoreRestriction);
    }
    void sendReadyMessage() override { socket().sendReadyMessage(); }
    void removeOnePlayer(int idToRemove) override { socket().removeOnePlayer(idToRemove); }
    void resetConnection(const QString& reason) override { socket().resetConnection(reason); }
    void closeSocket() override { socket().closeSocket(); }
    void StartReconnectProtocol() override { socket().StartReconnectProtocol(); }
    void StopReconnectProtocol() override { socket().StopReconnectProtocol(); }
    void CheckSocketConnection() override { socket().CheckSocketConnection(); }
    void SyncDataAfterResume() override { socket().SyncDataAfterResume(); }
    void togglePause(bool isIgnore) override { socket().togglePause(isIgnore); }
    void setPlayerBusy(bool isBusy) override { socket().isPlayerBusy = isBusy; }
    void setMatchRunning(bool isRunning) override { socket().isMatchRunning = isRunning; }
    QString matchId() const override { return socket().MATCH_ID; }
    int lastPlayerId() const override { return socket().lastPlayerId; }
    bool takeCallingMethod() override { return std::exchange(socket().iscallingMethod, false); }
    bool takeIsPlayerWon() override { return std::exchange(socket().isPlayerWon, false); }
    std::vector<int> takeWonPlayerIds() override { return std::exchange(socket().wonPlayerIds, {}); }

    bool IsEnabled() const override { return PhotonController::IsEnabled(); }
    void Init() override { PhotonController::Init(); }
    bool isAvailable() const override { return PhotonController::Available() != nullptr; }
    bool isLive() const override { return PhotonController::Live() != nullptr; }
    bool IsDebugEnabled() const override { return PhotonController::IsDebugEnabled(); }
    bool IsCheatEnabled() const override { return PhotonController::IsCheatEnabled(); }
    bool IsUserConnectedToRoom() const override { return PhotonController::IsUserConnectedToRoom(); }
    void AddErrorLog(const QString& errorMsg, const QString& colour) override {
        if (PhotonController* service = PhotonController::Live())
            service->AddErrorLog(errorMsg, colour);
    }
};

} // namespace

std::shared_ptr<MatchLink> makeControllersLink() {
    return std::make_shared<ControllersLink>();
}
