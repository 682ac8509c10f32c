#pragma once

/// What a match asks of the app and of the features above it and needs an answer to: whether a video or a
/// feature is there, and closing the chat's gift panel. What needs no answer the match announces through
/// `MatchEvents`. The app provides it through `World::provide` when the game starts, and each board's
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

    // The chat panel
    /// Closes the gift panel; false when it was not up.
    virtual bool closeGiftPanel() = 0;
};
