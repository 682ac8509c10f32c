#pragma once

#include "engine/world.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"

#include <QStringList>

/// The match's host without the features above it: each answer is a field that a test sets.
struct FakeMatchHost final : MatchHost {
    bool offersDoubleUp() const override { return isDoubleUpOffered; }
    bool isDoubleUpVideoReady() const override { return isVideoReady; }
    bool reportsDiceOdds() const override { return false; }
    bool closeGiftPanel() override { return std::exchange(isGiftPanelUp, false); }

    bool isDoubleUpOffered = false;
    bool isVideoReady = false;
    bool isGiftPanelUp = false;
};

/// A network that carries nothing: it records what the match sends, and has no room service.
struct FakeMatchLink : MatchLink {
    void sendDiceData(int diceValue, int pawnNumber, int) override {
        sent.append(QString("dice %1 %2").arg(diceValue).arg(pawnNumber));
    }
    void finishPlaying(int, bool) override { sent.append("finish"); }
    void sendReadyMessage() override { sent.append("ready"); }
    void removeOnePlayer(int idToRemove) override { sent.append(QString("remove %1").arg(idToRemove)); }
    void resetConnection(const QString& reason) override { sent.append("reset " + reason); }
    void closeSocket() override {}
    void StartReconnectProtocol() override {}
    void StopReconnectProtocol() override {}
    void CheckSocketConnection() override {}
    void SyncDataAfterResume() override {}
    void togglePause(bool) override {}
    void setPlayerBusy(bool) override {}
    void setMatchRunning(bool) override {}
    QString matchId() const override { return {}; }
    int lastPlayerId() const override { return -1; }
    bool takeCallingMethod() override { return false; }
    bool takeIsPlayerWon() override { return false; }
    std::vector<int> takeWonPlayerIds() override { return {}; }

    bool IsEnabled() const override { return false; }
    void Init() override {}
    bool isAvailable() const override { return false; }
    bool isLive() const override { return false; }
    bool IsDebugEnabled() const override { return false; }
    bool IsCheatEnabled() const override { return false; }
    bool IsUserConnectedToRoom() const override { return false; }
    void AddErrorLog(const QString&, const QString&) override {}

    QStringList sent;
};

/// Provides fakes of the match's ports to the world.
inline void provideFakeMatchPorts(World& world) {
    world.provide<MatchHost>(std::make_shared<FakeMatchHost>());
    world.provide<MatchLink>(std::make_shared<FakeMatchLink>());
}

/// The fake host of the current `World`.
inline FakeMatchHost& fakeMatchHost() {
    return static_cast<FakeMatchHost&>(*World::current().service<MatchHost>());
}
