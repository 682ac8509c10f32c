/*
 * Stands in for the menu when features are tested: provideTo() puts an instance into a world, the
 * features reach it through MetaHost, and a test reads the counters back through get().
 */
#pragma once

#include "engine/world.hpp"
#include "meta/meta_host.hpp"

/// The features' host without the menu above them: it counts what it is asked, and has no reward up.
struct FakeMetaHost final : MetaHost {
    static void provideTo(World& world) { world.provide<MetaHost>(std::make_shared<FakeMetaHost>()); }
    // The cast is unchecked, so the current host must be a FakeMetaHost: call provideTo() first,
    // or the behaviour is undefined.
    static FakeMetaHost& get() { return static_cast<FakeMetaHost&>(MetaHost::get()); }

    bool isMenuUp() const override { return false; }
    void playClick() override { ++clicks; }
    void hideLoadingScreen() override {}
    void setMenuMusicPlaying(bool) override {}
    void countCoinsUp() override { ++countUps; }
    void showStoredCoins() override {}
    void closeDailyBonus() override {}
    void showSignOutButton() override {}
    void withdrawFreeCoinsOffer(bool) override {}
    void showVideoReward() override {}
    // Gives callers the path on which no reward was open to close.
    ClosedReward closeVideoReward() override { return ClosedReward::NotShown; }
    void likeOnSocialPage() override {}
    void closeLikeReward() override {}
    void showLikeDone() override {}
    void uploadProfile() override { ++uploads; }

    int clicks = 0;
    int countUps = 0;
    int uploads = 0;
};
