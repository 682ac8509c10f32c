#pragma once

#include "meta/ads/mediation/ad_types.hpp"

#include <QStringList>

#include <map>
#include <vector>

namespace VXPlugins::AdMediation {

/// Rules by the tier of the player's country. A tier without an entry takes that of `Tier::OTHERS`.
struct TierWiseAdMonetizationConfig {
    /// In the file's order: the first tier that lists a country has it.
    using Countries = std::optional<std::vector<std::pair<Tier, QStringList>>>;
    template <class Value>
    using ByTier = std::optional<std::map<Tier, Value>>;

    /// Only the first call of all runs counts.
    static void SetFirstLaunchDate();

    bool IsTierConditionsSatisfied(AdType adType, AdAudience audience) const;
    Tier GetUserTierBasedOnCountry(AdType adType) const;
    bool IsMinDaysExpiredToShowAds(Tier tier, AdType adType) const;
    bool CanShowAdToPaidUsers(AdType adType, Tier tier, double spendAmount) const;
    bool IsMinXPLevelExpiredToShowAds(Tier tier, AdType adType, int userXP) const;
    void VerifyConfigData() const;

    Countries countriesTierForRewardedAds;
    Countries countriesTierForInterstitialAds;
    ByTier<int> minDaysToShowInterstitialAds;
    ByTier<int> minDaysToShowRewardedAds;
    ByTier<int> minUserXPToShowInterstitialAds;
    ByTier<int> minUserXPToShowRewardedAds;
    ByTier<std::map<QString, int>> paidUserRangeToShowAds; ///< "min" and "max".
};

} // namespace VXPlugins::AdMediation
