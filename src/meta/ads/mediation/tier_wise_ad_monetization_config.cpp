/*
 * Decides by the player's country whether an ad type may be shown. The country picks a tier, and
 * the tier picks a minimum of days since the first launch, a spend range and a minimum of XP, all
 * of which must allow the ad. A rule that is missing from the config holds nothing back.
 * SetFirstLaunchDate must have run before, or a positive minimum of days refuses.
 */
#include "meta/ads/mediation/tier_wise_ad_monetization_config.hpp"

#include "meta/ads/mediation/ad_monetization_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::AdMediation {
namespace {

using TierRules = TierWiseAdMonetizationConfig;

constexpr auto firstLaunchKey = "VX_Ad_First_Launch_Date";

QString tierLogPrefix(const char* operation) {
    return QString("TierWiseAdMonetizationConfig.%1()->>").arg(operation);
}

// Falls back from the tier to OTHERS and then to an empty value: 0 for the minimums, an empty map
// for the spend range. If only OTHERS is set, to 5, then TIER_3 gets 5.
template <class Value>
Value GetValueFromDictByTier(const TierRules::ByTier<Value>& values, Tier tier, const QString& logPrefix) {
    if (!values) {
        adLog(logPrefix + " is null");
        return {};
    }
    if (values->contains(tier))
        return values->at(tier);
    adLog(logPrefix + " does not contains " + nameOf(tier) + ", will search for OTHERS key");
    if (values->contains(Tier::OTHERS))
        return values->at(Tier::OTHERS);
    adLog(logPrefix + " does not contains OTHERS tier");
    return {};
}

} // namespace

void TierRules::SetFirstLaunchDate() {
    if (const StoredMoment firstLaunch(firstLaunchKey); firstLaunch.text().isEmpty())
        firstLaunch.setToNow();
}

bool TierRules::IsTierConditionsSatisfied(AdType adType, AdAudience audience) const {
    const Tier tier = GetUserTierBasedOnCountry(adType);
    // All three are worked out before they are joined, so a refusal by one does not keep the
    // others from writing their log lines.
    const bool hasDays = IsMinDaysExpiredToShowAds(tier, adType);
    const bool hasSpend = CanShowAdToPaidUsers(adType, tier, audience.spendAmount);
    const bool hasExperience = IsMinXPLevelExpiredToShowAds(tier, adType, audience.userXP);
    return hasDays && hasSpend && hasExperience;
}

Tier TierRules::GetUserTierBasedOnCountry(AdType adType) const {
    const QString prefix = tierLogPrefix(__func__);
    const QString country = adCountry();
    if (country.isEmpty()) {
        adLog(prefix + "user country is null");
        return Tier::OTHERS;
    }
    const Countries& tiers =
        adType == AdType::AD_INTERSTITIAL ? countriesTierForInterstitialAds : countriesTierForRewardedAds;
    if (!tiers)
        adLog(prefix + "countriesTierDict is null");
    // OTHERS also stands for "not found yet", so the first other tier that matches is kept.
    // Without lists the loop visits nothing and the player stays in OTHERS.
    Tier userTier = Tier::OTHERS;
    for (const auto& [tier, countries] : tiers.value_or(Countries::value_type()))
        if (userTier == Tier::OTHERS && countries.contains(country, Qt::CaseInsensitive))
            userTier = tier;
    adLog(prefix + "userTier = " + nameOf(userTier) + ", UserCountry: " + country);
    return userTier;
}

bool TierRules::IsMinDaysExpiredToShowAds(Tier tier, AdType adType) const {
    const int days = GetValueFromDictByTier(adType == AdType::AD_INTERSTITIAL ? minDaysToShowInterstitialAds
                                                                              : minDaysToShowRewardedAds,
                                            tier, tierLogPrefix(__func__) + "minDaysDict");
    // An unset first launch is tested by its text, since its age would count from 1970 and meet
    // any ordinary minimum. With a minimum of 2, 47 hours refuse and 48 pass.
    const StoredMoment firstLaunch(firstLaunchKey);
    // No minimum holds nothing back, not even when the clock was set to before the first launch.
    return days <= 0 || (!firstLaunch.text().isEmpty() && firstLaunch.age() / 24h >= days);
}

// Spending sorts players into three groups, with both bounds in the middle one. For min 5 and max
// 20, a spend of 4 allows all ads, 5 to 20 only rewarded videos, and 21 none.
bool TierRules::CanShowAdToPaidUsers(AdType adType, Tier tier, double spendAmount) const {
    const QString prefix = tierLogPrefix(__func__);
    const auto range = GetValueFromDictByTier(paidUserRangeToShowAds, tier, prefix + "paidRangeDict");
    if (!range.contains("min") || !range.contains("max")) {
        adLog(prefix + "paidRangeDict is null or no min and max value defined");
        return true;
    }
    if (spendAmount >= range.at("min") && spendAmount <= range.at("max")) {
        adLog(prefix + "Rewarded will show");
        return adType == AdType::AD_REWARD_VIDEO;
    }
    const bool showsAll = spendAmount < range.at("max");
    adLog(prefix + (showsAll ? "All Ads will show" : "No Ad will show"));
    return showsAll;
}

// Without a rule the minimum is 0, which the default audience with 0 XP meets; a minimum of 1
// refuses it.
bool TierRules::IsMinXPLevelExpiredToShowAds(Tier tier, AdType adType, int userXP) const {
    return userXP >= GetValueFromDictByTier(adType == AdType::AD_INTERSTITIAL ? minUserXPToShowInterstitialAds
                                                                              : minUserXPToShowRewardedAds,
                                            tier, tierLogPrefix(__func__) + "minXPDict");
}

void TierRules::VerifyConfigData() const {
    // The operation's name is written out because __func__ inside the lambda would give the
    // lambda's own operator().
    const auto report = [](const char* name, const auto& map) {
        adLog(tierLogPrefix("VerifyConfigData") + name + " is null: " + boolText(!map));
    };
    report("countriesTierForInterstitialAds", countriesTierForInterstitialAds);
    report("countriesTierForRewardedAds", countriesTierForRewardedAds);
    report("minDaysToShowInterstitialAds", minDaysToShowInterstitialAds);
    report("minDaysToShowRewardedAds", minDaysToShowRewardedAds);
    report("minUserXPToShowInterstitialAds", minUserXPToShowInterstitialAds);
    report("minUserXPToShowRewardedAds", minUserXPToShowRewardedAds);
    report("paidUserRangeToShowAds", paidUserRangeToShowAds);
}

} // namespace VXPlugins::AdMediation
