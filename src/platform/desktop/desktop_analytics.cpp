/*
 * Appends analytics events to a file in the data folder, stamped with the world's local time, and
 * reads them back from the same path.
 */
#include "platform/desktop/desktop_analytics.hpp"

#include "engine/world.hpp"

namespace {

QString analyticsPath(const World& world) {
    return world.options().dataFolder + "/analytics.jsonl";
}

} // namespace

DesktopAnalytics::DesktopAnalytics(World& world) : world_(world), file_(analyticsPath(world)) {}

void DesktopAnalytics::logFirebaseEvent(const QString& name, const QString& json) {
    // Text that does not parse is logged with a null value, so the event itself is kept.
    file_.append(world_.localTime(), name, parseJson(json).value_or(Json()));
}

void DesktopAnalytics::logFirebaseCampaignEvent(const QString& json) {
    logFirebaseEvent("campaign_details", json);
}

std::vector<EventFile::Entry> loggedAnalyticsEvents(const World& world, const QString& name) {
    return EventFile::read(analyticsPath(world), name);
}
