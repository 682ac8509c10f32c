#pragma once

#include "engine/subscription.hpp"
#include "engine/time/duration.hpp"
#include "platform/desktop/overlay_item.hpp"

/// What the desktop's ad networks serve: short ads for the game's own features, one at a time.
class HouseAds {
public:
    enum class Kind { Video, Interstitial };
    enum class Outcome { Finished, ClosedEarly, Failed };

    static constexpr Seconds length = 5s;

    static HouseAds& instance();

    /// Like a real network, it has nothing for a machine that is offline.
    bool hasFill() const;
    /// The ad closes by itself when it is over. `ended` comes once, and never before this returns.
    void play(Kind kind, std::function<void(Outcome)> ended);
    /// Counts through the features that are advertised.
    int nextSubject() { return subjectCount_++; }

    // For tests of what the game does when a network lets it down.
    bool isSoldOut = false;
    bool failsToPlay = false;

private:
    OverlayItem item_{"HouseAd"};
    Subscription end_;
    int subjectCount_ = 0;
};
