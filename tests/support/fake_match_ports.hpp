#pragma once

#include "engine/world.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"

#include <QStringList>

/// The match's host without the features above it: each answer is a field that a test sets, and what the
/// match asks of the banner is listed in `asked`.
struct FakeMatchHost final : MatchHost {
    bool offersDoubleUp() const override { return isDoubleUpOffered; }
    bool isDoubleUpVideoReady() const override { return isVideoReady; }
    bool reportsDiceOdds() const override { return false; }
    void showBanner(const QString& placement, AdPosition position) override {
        asked.append(
            QString("banner %1 at the %2").arg(placement, position == AdPosition::Top ? "top" : "bottom"));
    }
    void hideBanner() override { asked.append("no banner"); }
    void playDoubleUpVideo() override {}
    void openChat() override {}
    bool closeGiftPanel() override { return std::exchange(isGiftPanelUp, false); }

    bool isDoubleUpOffered = false;
    bool isVideoReady = false;
    bool isGiftPanelUp = false;
    QStringList asked;
};

/// A network that carries nothing, and has no room service.
struct FakeMatchLink : MatchLink {
    void sendReady() override {}
    void sendRoll(int, int) override {}
    void sendMove(int, int, int) override {}
    void sendResult(int, int) override {}
    void sendHandOver(int, bool) override {}
    void sendRemoval(int) override {}
    void askForState() override {}

    void beginMatch() override {}
    void heedPauses() override {}
    void setPawnWalking(bool) override {}
    void checkLink() override {}
    void reconnect() override {}
    void stopReconnecting() override {}
    void endConnection(const QString&) override {}
    void dropConnection() override {}

    QString matchId() const override { return {}; }
    int lastSenderId() const override { return -1; }
    std::vector<int> newFinishers() override { return {}; }

    bool isInRoom() const override { return false; }
    bool isDebugging() const override { return false; }
    bool allowsCheats() const override { return false; }
    void addDebugLine(const QString&, const QString&) override {}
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
