#pragma once

#include "platform/desktop/event_file.hpp"
#include "platform/plugin/analytics_plugin.hpp"

class World;

/// Keeps the game's analytics events in "analytics.jsonl" of the data folder. Nothing leaves the machine.
class DesktopAnalytics final : public AnalyticsPlugin {
public:
    explicit DesktopAnalytics(World& world);

    void logFirebaseEvent(const QString& name, const QString& json) override;
    void logFirebaseCampaignEvent(const QString& json) override;

private:
    World& world_;
    EventFile file_;
};

/// The events that the profile's runs have logged, oldest first; only those of that name when one is given.
std::vector<EventFile::Entry> loggedAnalyticsEvents(const World& world, const QString& name = {});
