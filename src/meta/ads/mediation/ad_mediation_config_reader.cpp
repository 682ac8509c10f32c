/*
 * Turns the text of the configuration file into a record, or into nothing if a value has the wrong
 * type. CreateInstance parses the text, lets ConfigReader walk the tree, then normalises names and
 * the safe age. The type of each field selects the overload of read, so a new kind of field needs
 * a new overload. Type errors go to one shared flag that is looked at only at the end, so reading
 * carries on past the first error.
 */
#include "meta/ads/mediation/ad_mediation_config.hpp"

namespace VXPlugins::AdMediation {
namespace {

constexpr int defaultSafeAge = 13;

/// Fills records from JSON. A null or missing value leaves its field alone; one of the wrong type makes the
/// whole file invalid.
class ConfigReader {
public:
    // The flag never returns to true, so each file needs a fresh reader.
    std::optional<AdMediationConfig> readFile(const Json& json) {
        AdMediationConfig config;
        read(json, config);
        return isValid_ ? std::optional(std::move(config)) : std::nullopt;
    }

private:
    // Returns the result of this check alone, while the flag remembers any earlier failure.
    // Callers can thus go on reading sound values in a file that is already invalid.
    bool expect(bool isAsExpected) {
        isValid_ = isValid_ && isAsExpected;
        return isAsExpected;
    }

    template <class Field>
    void field(const Json& record, const char* key, Field& value) {
        if (expect(record.is_object()))
            readUnlessNull(member(record, key), value);
    }

    template <class Field>
    void readUnlessNull(const Json& json, Field& value) {
        if (!json.is_null())
            read(json, value);
    }

    /// Hands each member to `add`, in the file's order, unless its name means nothing as a `Key`.
    template <class Key, class Value, class Add>
    void readMembers(const Json& json, const Add& add) {
        if (!expect(json.is_object()))
            return;
        for (const auto& entry : json.items()) {
            Value value{};
            // The value is read before its name is looked up, so a wrong type makes the file
            // invalid even under an unknown name. A null value is handed on as the default, such
            // as 0 or an empty list.
            readUnlessNull(entry.value(), value);
            if (const std::optional<Key> key = keyNamed<Key>(QString::fromStdString(entry.key())))
                add(*key, std::move(value));
        }
    }

    template <class Key>
    static std::optional<Key> keyNamed(const QString& name) {
        // Names of networks and tiers may be unknown and then give nothing; a plain text key is
        // always accepted.
        if constexpr (std::is_same_v<Key, AdSdk>)
            return sdkNamed(name);
        else if constexpr (std::is_same_v<Key, Tier>)
            return tierNamed(name);
        else
            return name;
    }

    // The type is checked first, so get runs only on a real boolean.
    void read(const Json& json, bool& value) { value = expect(json.is_boolean()) && json.get<bool>(); }

    void read(const Json& json, int& value) {
        const auto number = asInt(json);
        expect(number.has_value());
        value = number.value_or(value);
    }

    void read(const Json& json, QString& value) {
        const auto text = asText(json);
        expect(text.has_value());
        value = text.value_or(value);
    }

    void read(const Json& json, QStringList& list) {
        if (expect(json.is_array()))
            for (const Json& entry : json)
                readUnlessNull(entry, list.emplace_back());
    }

    template <class Value>
    void read(const Json& json, std::optional<Value>& value) {
        // The value is created before its fields are read. An empty object therefore gives a
        // record of defaults, while null or a missing key leaves the optional empty.
        value = Value();
        read(json, *value);
    }

    template <class Key, class Value>
    void read(const Json& json, std::map<Key, Value>& map) {
        // If two member names stand for the same key, the later one wins.
        readMembers<Key, Value>(json, [&](const Key& key, Value value) { map[key] = std::move(value); });
    }

    // A list of pairs keeps the tiers in the order they are read, which a map would replace by its
    // own.
    void read(const Json& json, std::vector<std::pair<Tier, QStringList>>& tiers) {
        readMembers<Tier, QStringList>(
            json, [&](Tier tier, const QStringList& names) { tiers.emplace_back(tier, names); });
    }

    void read(const Json& json, std::vector<std::shared_ptr<VXAdPlacement>>& placements) {
        // Null isn't skipped here as it is in lists of text: a null placement fails the object
        // check and makes the file invalid.
        if (expect(json.is_array()))
            for (const Json& entry : json)
                read(entry, *placements.emplace_back(std::make_shared<VXAdPlacement>()));
    }

    void read(const Json& json, VXAdPlacement& placement) {
        field(json, "name", placement.name);
        field(json, "rewardCurrency", placement.rewardCurrency);
        field(json, "rewardQuantity", placement.rewardQuantity);
        field(json, "sdkOrder", placement.sdkOrder);
        field(json, "sdkPlacementKeys", placement.sdkPlacementKeys);
        if (const Json& limits = member(json, "frequencyPerDay"); !limits.is_null()) {
            // Created even for an empty object, so "no limits given" and "an empty table of
            // limits" stay distinct.
            auto& byCountry = placement.frequencyPerDay.emplace();
            // Countries are stored in lower case, so "US" must be looked up as "us". A null limit
            // becomes 0.
            readMembers<QString, int>(
                limits, [&](const QString& country, int limit) { byCountry[country.toLower()] = limit; });
        }
    }

    void read(const Json& json, AdMonetizationKeys& keys) {
        field(json, "interstitialDelayOnConsecutiveLaunch", keys.interstitialDelayOnConsecutiveLaunch);
        field(json, "interstitialDelayInSec", keys.interstitialDelayInSec);
        field(json, "interstitialDelayOnRewardedAdsInSec", keys.interstitialDelayOnRewardedAdsInSec);
        field(json, "interstitialDelayAfterLaunchInSec", keys.interstitialDelayAfterLaunchInSec);
    }

    void read(const Json& json, TierWiseAdMonetizationConfig& tiers) {
        field(json, "countriesTierForRewardedAds", tiers.countriesTierForRewardedAds);
        field(json, "countriesTierForInterstitialAds", tiers.countriesTierForInterstitialAds);
        field(json, "minDaysToShowInterstitialAds", tiers.minDaysToShowInterstitialAds);
        field(json, "minDaysToShowRewardedAds", tiers.minDaysToShowRewardedAds);
        field(json, "minUserXPToShowInterstitialAds", tiers.minUserXPToShowInterstitialAds);
        field(json, "minUserXPToShowRewardedAds", tiers.minUserXPToShowRewardedAds);
        field(json, "paidUserRangeToShowAds", tiers.paidUserRangeToShowAds);
    }

    // No key is required, so an empty object is a valid file and leaves the fields at their
    // defaults.
    void read(const Json& json, AdMediationConfig& config) {
        field(json, "shouldDisableAdSdksForAllCountries", config.shouldDisableAdSdksForAllCountries);
        field(json, "safeAgeForChildren", config.safeAgeForChildren);
        field(json, "sdkNotAllowedForChildrenList", config.sdkNotAllowedForChildrenList);
        field(json, "enabledCountryList", config.enabledCountryList);
        field(json, "disabledCountryList", config.disabledCountryList);
        field(json, "enabledAdSdk", config.enabledAdSdk);
        field(json, "defaultSdkOrderForVideoRewardAds", config.defaultSdkOrderForVideoRewardAds);
        field(json, "defaultSdkOrderForInterstitialAds", config.defaultSdkOrderForInterstitialAds);
        field(json, "sdkKeys", config.sdkKeys);
        field(json, "adMonetizationKeys", config.adMonetizationKeys);
        field(json, "enableAdSdkForCountry", config.enableAdSdkForCountry);
        field(json, "disableAdSdkForCountry", config.disableAdSdkForCountry);
        field(json, "placements", config.placements);
        field(json, "tierWiseAdMonetizationConfig", config.tierWiseAdMonetizationConfig);
    }

    bool isValid_ = true;
};

} // namespace

std::optional<AdMediationConfig> AdMediationConfig::CreateInstance(const QString& text) {
    // A text that doesn't parse is replaced by a null value, which fails the object check of the
    // first field and so ends as an invalid file.
    auto config = ConfigReader().readFile(parseJson(text).value_or(Json()));
    if (!config)
        return std::nullopt;
    // The file may write the names in these three lists in any case, because later lookups compare
    // them exactly. The other lists, including each placement's sdkOrder, keep the file's
    // spelling.
    for (QStringList* names : {&config->enabledAdSdk, &config->defaultSdkOrderForVideoRewardAds,
                               &config->defaultSdkOrderForInterstitialAds})
        for (QString& name : *names)
            name = name.toUpper();
    // A missing, zero or negative age becomes 13, while 16 stays 16. The age check thus always has
    // a positive limit.
    if (config->safeAgeForChildren <= 0)
        config->safeAgeForChildren = defaultSafeAge;
    return config;
}

} // namespace VXPlugins::AdMediation
