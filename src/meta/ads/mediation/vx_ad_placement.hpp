#pragma once

#include <QStringList>

#include <map>
#include <optional>

namespace VXPlugins::AdMediation {

/// A place in the game that asks for ads, with its order of networks and its daily limit.
struct VXAdPlacement {
    QString GetPlacementKeyForSDK(const QString& sdkName, const QString& placementName) const;
    /// The shows served today.
    int GetFrequencyValueForDays() const;
    /// Counts one more.
    void SetFrequencyValueForDays() const;
    bool IsAdFrequencyReached(const QString& userCountry) const;
    QString ToString() const;

    QString name;
    QString rewardCurrency;
    int rewardQuantity = 0;
    /// By country name in lower case, or "others". Zero or less is no limit.
    std::optional<std::map<QString, int>> frequencyPerDay;
    QStringList sdkOrder;
    std::map<QString, QString> sdkPlacementKeys;
};

} // namespace VXPlugins::AdMediation
