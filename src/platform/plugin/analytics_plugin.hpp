#pragma once

#include <QString>

/// The relay to the analytics service. `json` holds the parameters, and may be null.
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;

    virtual void logFirebaseEvent(const QString& name, const QString& json) = 0;
    virtual void logFirebaseCampaignEvent(const QString& json) = 0;
};
