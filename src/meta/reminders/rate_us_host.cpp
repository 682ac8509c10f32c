/*
 * Shows the popup 200 ms after the offer is raised, and on the closing event hides it and starts
 * the session count again; with no popup in the scene it subscribes to nothing.
 */
#include "meta/reminders/rate_us_host.hpp"

#include "meta/reminders/rate_us_manager.hpp"

void RateUsHost::onEnable() {
    if (!goRateUsPopup)
        return;
    RateUsManager::OnRateUsAvailable().subscribe(this, [this] {
        // A repeated offer restarts the wait.
        stopAllTasks();
        startTask(ShowRateUsPopup());
    });
    RateUsManager::DeactiveRateUsPopup().subscribe(this, [this] {
        setActive(goRateUsPopup, false);
        RateUsManager::instance().ResetCounts();
    });
}

void RateUsHost::onDisable() {
    RateUsManager::OnRateUsAvailable().unsubscribe(this);
    RateUsManager::DeactiveRateUsPopup().unsubscribe(this);
}

Task RateUsHost::ShowRateUsPopup() {
    co_await waitRealTime(200ms);
    setActive(goRateUsPopup, true);
}
