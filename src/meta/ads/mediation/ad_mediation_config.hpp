#pragma once

#include "engine/json.hpp"
#include "meta/ads/mediation/ad_monetization_manager.hpp"
#include "meta/ads/mediation/tier_wise_ad_monetization_config.hpp"
#include "meta/ads/mediation/vx_ad_placement.hpp"

#include <memory>

namespace VXPlugins::AdMediation {

/// The mediation's configuration file, whose keys are the names of the fields.
struct AdMediationConfig {
    static constexpr auto fileName = "vx_ad_mediation_config.txt";

    /// Nothing for a text that is not JSON or has a value of the wrong type.
    static std::optional<AdMediationConfig> CreateInstance(const QString& text);
    /// Replaces the configuration in force, by none if the text does not parse.
    static void Initialize(const QString& text);
    /// Null while there is none.
    static AdMediationConfig* GetInstance();
    /// From the configuration in force, else from the shipped file.
    static QString GetConfigKeyForSDK(const QString& key, const QString& fallback);

    /// Ignores letter case; null for a name that is not listed.
    std::shared_ptr<VXAdPlacement> GetPlacementInfo(const QString& placement) const;
    const QStringList& defaultOrder(AdType type) const;
    bool IsSDKNotEnabledForChildren(AdSdk sdk, double currentAge) const;
    bool IsSDKEnabledForCountry(AdSdk sdk) const;
    int GetSafeAgeForChild() const { return safeAgeForChildren; }

    // Readers of a file that is already parsed. They skip what names no network.
    static QStringList ReadStringArrayFromJsonDict(const Json& tree, const char* key);
    static std::vector<AdSdk> GetEnabledAdSdk(const Json& tree);
    /// Without repeats, and without the networks that this configuration does not enable.
    std::vector<AdSdk> GetSdkOrderFromJsonData(const Json& tree, const char* key) const;

    bool shouldDisableAdSdksForAllCountries = false;
    int safeAgeForChildren = 0;
    QStringList sdkNotAllowedForChildrenList; ///< Matches in lower case only.
    QStringList enabledCountryList;
    QStringList disabledCountryList;
    QStringList enabledAdSdk;
    QStringList defaultSdkOrderForVideoRewardAds;
    QStringList defaultSdkOrderForInterstitialAds;
    std::map<QString, QString> sdkKeys;
    std::optional<AdMonetizationKeys> adMonetizationKeys;
    std::map<AdSdk, QStringList> enableAdSdkForCountry;
    std::map<AdSdk, QStringList> disableAdSdkForCountry;
    /// Shared with requests, which may outlive the configuration.
    std::vector<std::shared_ptr<VXAdPlacement>> placements;
    TierWiseAdMonetizationConfig tierWiseAdMonetizationConfig;
};

} // namespace VXPlugins::AdMediation
