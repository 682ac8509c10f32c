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
    void showBanner(const QString&, AdPosition) override {}
    void hideBanner() override {}
    void playDoubleUpVideo() override {}
    void openChat() override {}
    bool closeGiftPanel() override { return std::exchange(isGiftPanelUp, false); }

    bool isDoubleUpOffered = false;
    bool isVideoReady = false;
    bool isGiftPanelUp = false;
};

/// A network that carries nothing: it records what the match sends, and has no room service.
struct FakeMatchLink : MatchLink {
    void sendReady() override { sent.append("ready"); }
    void sendRoll(int face, int) override { sent.append(QString("roll %1").arg(face)); }
    void sendMove(int distance, int pawn, int) override {
        sent.append(QString("move %1 %2").arg(distance).arg(pawn));
    }
    void sendResult(int pawn, int) override { sent.append(QString("result %1").arg(pawn)); }
    void sendHandOver(int, bool) override { sent.append("hand-over"); }
    void sendRemoval(int playerId) override { sent.append(QString("remove %1").arg(playerId)); }
    void askForState() override {}

    void beginMatch() override {}
    void heedPauses() override {}
    void setPawnWalking(bool) override {}
    void checkLink() override {}
    void reconnect() override {}
    void stopReconnecting() override {}
    void endConnection(const QString& reason) override { sent.append("end " + reason); }
    void dropConnection() override {}

    QString matchId() const override { return {}; }
    int lastSenderId() const override { return -1; }
    std::vector<int> newFinishers() override { return {}; }

    bool isInRoom() const override { return false; }
    bool isDebugging() const override { return false; }
    bool allowsCheats() const override { return false; }
    void addDebugLine(const QString&, const QString&) override {}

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
