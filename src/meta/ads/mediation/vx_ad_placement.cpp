/*
 * Picks the name under which a network knows a placement and limits how often the placement is
 * served in a day. The count and its day are kept in the player preferences under the placement's
 * name, so they outlast the object and are shared by objects of the same name. A count from an
 * earlier day reads as 0, so nothing has to reset it at midnight.
 */
#include "meta/ads/mediation/vx_ad_placement.hpp"

#include "engine/json.hpp"
#include "meta/ads/mediation/ad_monetization_manager.hpp"
#include "meta/ads/mediation/ad_types.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::AdMediation {
namespace {

constexpr auto countKeyPrefix = "VX_AD_FREQUENCY_COUNT_FOR_DAYS_";
constexpr auto countedDayKeyPrefix = "VX_AD_FREQUENCY_COUNT_DATE_";

template <class Value>
Json asObject(const std::map<QString, Value>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map)
        object[key.toStdString()] = value;
    return object;
}

} // namespace

// Network names must match exactly, letter case included. Without an alias the caller's
// placementName is used unchanged.
QString VXAdPlacement::GetPlacementKeyForSDK(const QString& sdkName, const QString& placementName) const {
    const auto alias = sdkPlacementKeys.find(sdkName);
    if (alias == sdkPlacementKeys.end())
        return placementName;
    adLog("VXAdPlacement.GetPlacementKeyForSDK()->>Returnin Alias Placement Key for " + sdkName + '=' +
          alias->second);
    return alias->second;
}

int VXAdPlacement::GetFrequencyValueForDays() const {
    return StoredMoment(countedDayKeyPrefix + name).isToday()
               ? Utilities::VXPlayerPref::GetInt(countKeyPrefix + name, 0)
               : 0;
}

void VXAdPlacement::SetFrequencyValueForDays() const {
    // The count is taken before the day is stamped. After 4 shows yesterday it reads 0, and 1 is
    // stored; with today stamped first, the old 4 would pass for today's and give 5.
    const int count = GetFrequencyValueForDays() + 1;
    if (const StoredMoment countedDay(countedDayKeyPrefix + name); !countedDay.isToday()) {
        countedDay.setToNow();
        adLog("VXAdPlacement.SetFrequencyValue()->>reseting date");
    }
    Utilities::VXPlayerPref::SetInt(countKeyPrefix + name, count);
}

bool VXAdPlacement::IsAdFrequencyReached(const QString& userCountry) const {
    const QString prefix = "VXAdPlacement.IsAdFrequencyReached()->>";
    if (!frequencyPerDay) {
        adLog(prefix + "frequency dict is null");
        return false;
    }
    const bool isListed = !userCountry.isEmpty() && frequencyPerDay->contains(userCountry.toLower());
    // A country's own entry wins over "others", even when it is 0 and so lifts the limit.
    const auto entry = frequencyPerDay->find(isListed ? userCountry.toLower() : "others");
    if (entry == frequencyPerDay->end())
        adLog(prefix + "No value found for frequency setting to 0");
    const int limit = entry == frequencyPerDay->end() ? 0 : entry->second;
    const int count = GetFrequencyValueForDays();
    // A limit of 3 lets the counts 0 to 2 pass and is reached at 3.
    const bool isReached = limit > 0 && count >= limit;
    adLog(prefix + "isFrequencyReached: " + boolText(isReached) + ", userCountry: " + userCountry +
          ", configFileFrequencyValue: " + QString::number(limit) +
          ", SavedFrequency:" + QString::number(count));
    return isReached;
}

QString VXAdPlacement::ToString() const {
    // An unset frequencyPerDay becomes Json() and not an empty object, so the log tells the two
    // apart.
    return writeJson({{"name", name},
                      {"rewardCurrency", rewardCurrency},
                      {"rewardQuantity", rewardQuantity},
                      {"frequencyPerDay", frequencyPerDay ? asObject(*frequencyPerDay) : Json()},
                      {"sdkOrder", std::vector<QString>(sdkOrder.begin(), sdkOrder.end())},
                      {"sdkPlacementKeys", asObject(sdkPlacementKeys)}});
}

} // namespace VXPlugins::AdMediation
