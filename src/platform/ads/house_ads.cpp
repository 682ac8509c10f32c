/*
 * Shows one house ad at a time in an overlay and reports how it ended, by timer or by the player's
 * choice.
 */
#include "platform/ads/house_ads.hpp"

#include "platform/desktop/system_dialog.hpp"

HouseAds& HouseAds::instance() {
    return World::current().local<HouseAds>();
}

bool HouseAds::hasFill() const {
    return !isSoldOut && World::current().network().isReachable();
}

void HouseAds::play(Kind kind, std::function<void(Outcome)> ended) {
    World& world = World::current();
    // Even a refusal is posted, so the callback cannot run inside this call.
    if (failsToPlay || item_.isShown())
        return world.post(&world, [ended] { ended(Outcome::Failed); });

    const auto endAfter = [this, &world, ended](Seconds delay, Outcome outcome) {
        // Storing the new timer replaces the old one: closing at 2 s swaps the pending 5 s
        // Finished for an immediate ClosedEarly.
        end_ = world.loop().after(delay, TimeBase::Game, [this, ended, outcome] {
            item_.hide();
            ended(outcome);
        });
    };
    QQuickItem* ad = item_.show(
        {{"subject", nextSubject()}, {"isRewarded", kind == Kind::Video}, {"seconds", length.count()}});
    ad->findChild<OverlayChoice*>()->chosen = [endAfter](const QString&) {
        endAfter(0s, Outcome::ClosedEarly);
    };
    endAfter(length, Outcome::Finished);
}
