/*
 * Starts the mediation, keeps the adapters of the ad networks and decides whether a network may be
 * used. Start-up stores the game's manager and the download callback before it loads the
 * configuration, because a load goes on to call that manager's InitializeAdSdks. When a new
 * configuration file arrives, the callback runs the same load again. Registration and the enabled
 * check read the configuration in force and refuse while there is none.
 */
#include "meta/ads/mediation/ad_mediation_manager.hpp"

#include "meta/ads/mediation/ad_mediation_config.hpp"
#include "meta/ads/mediation/vx_ad_sdk.hpp"
#include "meta/config_file.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"

namespace VXPlugins::AdMediation {
namespace {

constexpr auto currentAgeKey = "VX_AD_MEDIATION_CURRENT_AGE";

bool loggedAnswer(const QString& line, bool answer) {
    adLog(line + boolText(answer));
    return answer;
}

bool loggedRefusal(const QString& line) {
    adLog(line);
    return false;
}

} // namespace

AdMediationManager::State& AdMediationManager::state() {
    return World::current().local<State>();
}

void AdMediationManager::InitializeAdMediation(std::shared_ptr<AdMediationManager> manager,
                                               double currentAge) {
    // Must run before the instance is stored below, since the missing instance is what marks the
    // first call. Later calls replace the age and the manager and load again, without counting
    // another session.
    if (!state().instance) {
        AdMonetizationManager::SetSessionStartTime();
        AdMonetizationManager::SaveUserSessionCount();
        TierWiseAdMonetizationConfig::SetFirstLaunchDate();
    }
    // Saved ahead of the load, so that InitializeAdSdks can already read the new age from the
    // preferences.
    SaveCurrentAgeIntoPref(currentAge);
    state().instance = std::move(manager);
    GameBalancing::GameBalancingPlugin::state().OnFileDownloadComplete = OnGameBalancingFileDownloadComplete;
    InitializeVXAdMediationPlugin();
}

void AdMediationManager::InitializeVXAdMediationPlugin() {
    const QString prefix = "VXAdMediationManager.InitializeVXAdMediationPlugin()->> ";
    adLog(prefix + "Start");
    const QString text = PluginsManager::GetFileData(AdMediationConfig::fileName);
    // An empty text leaves the earlier configuration in force and starts no networks. A text that
    // doesn't parse removes the earlier one instead.
    if (!text.isEmpty())
        AdMediationConfig::Initialize(text);
    if (!AdMediationConfig::GetInstance())
        logUnusableConfig(AdMediationConfig::fileName);
    if (text.isEmpty())
        return adLog(prefix + "fileData is null or empty");
    if (state().instance)
        state().instance->InitializeAdSdks();
    adLog(prefix + "Finish");
}

void AdMediationManager::OnGameBalancingFileDownloadComplete(const QString& fileName) {
    const QString prefix = "VXAdMediationManager.OnGameBalancingFileDownloadComplete()->>";
    adLog(prefix + "File Name:" + fileName);
    if (fileName != AdMediationConfig::fileName)
        return;
    adLog(prefix + "File Downloaded from server, Now Reinitialize again");
    InitializeVXAdMediationPlugin();
}

void AdMediationManager::RegisterAdSDK(AdSdk sdk, VXAdSDK* adapter) {
    const QString prefix = "VXAdMediationManager.RegisterAdSDK()->>";
    const AdMediationConfig* config = AdMediationConfig::GetInstance();
    // Registration works only after a configuration has been loaded, so adapters belong in
    // InitializeAdSdks or later.
    if (!config || !config->enabledAdSdk.contains(nameOf(sdk)))
        return adLog(prefix + nameOf(sdk) + " is disabled from Config file");
    state().adSdkDict[sdk] = adapter;
    adLog(prefix + "Register Ad SDK, " + nameOf(sdk) +
          ", Object: " + (adapter ? adapter->metaObject()->className() : "Null"));
}

VXAdSDK* AdMediationManager::GetSdkInstance(AdSdk sdk) {
    // The dictionary holds guarded pointers, so an adapter that has been destroyed reads as null.
    // An unknown network gets an empty entry and gives null as well.
    return qobject_cast<VXAdSDK*>(state().adSdkDict[sdk]);
}

// The checks run in order and the first that decides ends the call. Bars on the single network
// come before the lists that hold for all networks.
bool AdMediationManager::IsSDkEnabled(AdSdk sdk, double currentAge) {
    const AdMediationConfig* config = AdMediationConfig::GetInstance();
    if (!config)
        return loggedRefusal(
            "VXAdMediationManager.ProcessAdrequest()->>Ad mediation manager is not initialize");
    if (!config->IsSDKEnabledForCountry(sdk))
        return loggedRefusal("AdMediationConfig.IsSDKEnabledForCountry()->> : false");
    if (config->IsSDKNotEnabledForChildren(sdk, currentAge))
        return false;
    if (config->shouldDisableAdSdksForAllCountries)
        return loggedRefusal("Returning shouldDisableAdSdksForAllCountries: false");

    const QString code = VXCountryUtil::GetCountryCode();
    // The first country list that isn't empty answers alone. With "IN" as the only enabled
    // country, "US" is refused and disabledCountryList isn't read. enabledAdSdk is consulted only
    // when both lists are empty.
    if (!config->enabledCountryList.isEmpty())
        return loggedAnswer("Returning EnabledInCountry: ", config->enabledCountryList.contains(code));
    // The logged value tells whether the network is allowed, so false means that the country is on
    // the list.
    if (!config->disabledCountryList.isEmpty())
        return loggedAnswer("Returning DisabledInCountry: ", !config->disabledCountryList.contains(code));
    return loggedAnswer("Returning For SDK: " + nameOf(sdk) + ", EnabledAdSdkList: ",
                        config->enabledAdSdk.contains(nameOf(sdk)));
}

QString AdMediationManager::GetSDKKey(const QString& key, const QString& fallback) {
    return AdMediationConfig::GetConfigKeyForSDK(key, fallback);
}

double AdMediationManager::GetCurrentAgeFromPref() {
    // An age that was never saved reads as 0, which the check for children takes as below the
    // limit.
    return Utilities::VXPlayerPref::GetFloat(currentAgeKey, 0);
}

void AdMediationManager::SaveCurrentAgeIntoPref(double age) {
    Utilities::VXPlayerPref::SetFloat(currentAgeKey, static_cast<float>(age));
}

} // namespace VXPlugins::AdMediation
