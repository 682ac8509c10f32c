#pragma once

#include "platform/ads/ad_networks.hpp"

#include <QString>

/// What a match asks of the app and of the features above it: whether a video or a feature is there, the
/// banner and the double-up's video, and the chat panel. What only tells of a moment the match announces
/// through `MatchEvents`. The app provides it through `World::provide` when the game starts, and each board's
/// `GameManager` takes it as the board is made.
class MatchHost {
public:
    virtual ~MatchHost() = default;

    // Ads
    /// Whether a result may offer to double its prize.
    virtual bool offersDoubleUp() const = 0;
    virtual bool isDoubleUpVideoReady() const = 0;
    /// Whether the computer's dice report their odds, for trying the odds out.
    virtual bool reportsDiceOdds() const = 0;
    /// Shows the banner at `placement`, where a board or a popup has room for one.
    virtual void showBanner(const QString& placement, AdPosition position) = 0;
    /// Takes the banner down: its room is gone.
    virtual void hideBanner() = 0;
    /// Plays the video that doubles a prize, which the player chose with the network up.
    virtual void playDoubleUpVideo() = 0;

    // The chat panel
    /// Opens the chat panel over the board.
    virtual void openChat() = 0;
    /// Closes the gift panel; false when it was not up.
    virtual bool closeGiftPanel() = 0;
};
