/*
 * Keeps the configuration in force and answers questions about SDK keys, placements, default
 * orders and bars by age or country. Initialize parses a text and replaces the stored value, which
 * belongs to the current world, and GetInstance points into that storage. The readers at the end
 * work on a JSON tree that the caller has already parsed, and leave the stored value alone.
 */
#include "meta/ads/mediation/ad_mediation_config.hpp"

#include "engine/world.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"

namespace VXPlugins::AdMediation {
namespace {

std::optional<AdMediationConfig>& configInForce() {
    return World::current().local<std::optional<AdMediationConfig>>();
}

// Parses the default file anew on each call and doesn't touch the configuration in force. A file
// that fails to parse is treated and logged like a missing one.
QString shippedSdkKey(const QString& key, const QString& fallback) {
    const auto shipped = AdMediationConfig::CreateInstance(
        GameBalancing::GameBalancingPlugin::GetDefaultFileData(AdMediationConfig::fileName, false));
    if (!shipped)
        adLog(
            QString(
                "AdMediationConfig GetSDKKey()->>No Ad mediation config file present in build, FileName: ") +
            AdMediationConfig::fileName);
    if (!shipped || !shipped->sdkKeys.contains(key))
        return fallback;
    adLog("AdMediationConfig GetSDKKey()->>Returning Value from default file");
    return shipped->sdkKeys.at(key);
}

} // namespace

void AdMediationConfig::Initialize(const QString& text) {
    adLog("AdMediationConfig.Initialize()->> Start");
    configInForce() = CreateInstance(text);
}

AdMediationConfig* AdMediationConfig::GetInstance() {
    std::optional<AdMediationConfig>& config = configInForce();
    // The pointer leads into the stored optional. A later Initialize overwrites or destroys what
    // it shows, so fetch it again rather than keep it.
    return config ? &*config : nullptr;
}

QString AdMediationConfig::GetConfigKeyForSDK(const QString& key, const QString& fallback) {
    const AdMediationConfig* config = GetInstance();
    const QString value =
        config && config->sdkKeys.contains(key) ? config->sdkKeys.at(key) : shippedSdkKey(key, fallback);
    adLog("AdMediationConfig GetSDKKey()->> Key:" + key + ", Value: " + masked(value));
    return value;
}

std::shared_ptr<VXAdPlacement> AdMediationConfig::GetPlacementInfo(const QString& placement) const {
    const auto found = std::ranges::find_if(placements, [&](const auto& listed) {
        return listed->name.compare(placement, Qt::CaseInsensitive) == 0;
    });
    return found == placements.end() ? nullptr : *found;
}

const QStringList& AdMediationConfig::defaultOrder(AdType type) const {
    return type == AdType::AD_INTERSTITIAL ? defaultSdkOrderForInterstitialAds
                                           : defaultSdkOrderForVideoRewardAds;
}

bool AdMediationConfig::IsSDKNotEnabledForChildren(AdSdk sdk, double currentAge) const {
    // A negative age never counts as a child's, and the limit itself is already old enough. With a
    // limit of 13, a listed network is barred at 0 and 12.5, but not at 13 or -1.
    const bool isBarred = currentAge >= 0 && currentAge < safeAgeForChildren &&
                          sdkNotAllowedForChildrenList.contains(nameOf(sdk).toLower());
    adLog("AdMediationManager.InitializeAdSDK()->>AdSDK: " + nameOf(sdk) +
          " isNotAllowedForChildren: " + boolText(isBarred));
    return isBarred;
}

bool AdMediationConfig::IsSDKEnabledForCountry(AdSdk sdk) const {
    const QString code = VXCountryUtil::GetCountryCode();
    const auto listFor = [sdk](const auto& lists) {
        return lists.contains(sdk) ? lists.at(sdk) : QStringList();
    };
    const QStringList only = listFor(enableAdSdkForCountry);
    // A non-empty enabling list decides alone, and the disabling list is then not consulted. If a
    // network is enabled for "IN" only, the code "US" gives false; with no enabling list, "US"
    // passes unless it is in the disabling one.
    const bool isEnabled =
        only.isEmpty() ? !listFor(disableAdSdkForCountry).contains(code) : only.contains(code);
    adLog("AdMediationConfig enableAdSdkForCountry->> userCountry:  " + code + ", + adSdk: " + nameOf(sdk) +
          ", IsSDKEnabledForCountry : " + boolText(isEnabled));
    return isEnabled;
}

QStringList AdMediationConfig::ReadStringArrayFromJsonDict(const Json& tree, const char* key) {
    QStringList texts;
    if (const Json& list = member(tree, key); list.is_array())
        for (const Json& entry : list)
            texts.append(asText(entry).value_or(QString()));
    return texts;
}

std::vector<AdSdk> AdMediationConfig::GetEnabledAdSdk(const Json& tree) {
    std::vector<AdSdk> networks;
    for (const QString& name : ReadStringArrayFromJsonDict(tree, "enabledAdSdk"))
        if (const auto sdk = sdkNamed(name))
            networks.push_back(*sdk);
    return networks;
}

std::vector<AdSdk> AdMediationConfig::GetSdkOrderFromJsonData(const Json& tree, const char* key) const {
    std::vector<AdSdk> order;
    for (const QString& name : ReadStringArrayFromJsonDict(tree, key)) {
        const auto sdk = sdkNamed(name);
        // Unknown names and networks that aren't enabled are both dropped with the same log line.
        // A network listed twice keeps its first place.
        if (!sdk || !enabledAdSdk.contains(nameOf(*sdk)))
            adLog("VXAdMediationManager.GetSdkOrderFromJsonData()->> SDK is disabled, so not adding into sdk "
                  "order, "
                  "SDK Name: " +
                  name);
        else if (std::ranges::count(order, *sdk) == 0)
            order.push_back(*sdk);
    }
    return order;
}

} // namespace VXPlugins::AdMediation
