#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace VXPlugins::AdMediation {

enum class AdSdk { NONE, FYBER, IRONSOURCE, UPSIGHT, GREEDYGAME, ZAPR, POKKT };
enum class AdType { NONE, AD_REWARD_VIDEO, AD_INTERSTITIAL, AD_OFFERWALL };
enum class RequestType { NONE, AD_PRELOAD, AD_SHOW };
enum class Tier { TIER_1, TIER_2, TIER_3, TIER_4, TIER_5, TIER_6, TIER_7, TIER_8, TIER_9, TIER_10, OTHERS };

QString nameOf(AdSdk sdk);
QString nameOf(AdType type);
QString nameOf(RequestType type);
QString nameOf(Tier tier);

// Both ignore letter case.
std::optional<AdSdk> sdkNamed(const QString& name);
std::optional<Tier> tierNamed(const QString& name);

/// What the tier rules know of the player. The game leaves both at zero.
struct AdAudience {
    double spendAmount = 0;
    int userXP = 0;
};

/// The state of one request, and in the end its result.
struct AdRequestInfo {
    QString ToString() const;
    bool earnsReward() const { return IsRequestSuccessfull && !IsVGPRequested && ShouldReleaseReward; }

    QString PlacementKey;
    AdSdk RequestedSDK = AdSdk::NONE; ///< The network tried last.
    AdType AdTypeEnum = AdType::NONE;
    RequestType AdRequestType = RequestType::NONE;
    bool IsRequestSuccessfull = false;
    QString Currency;
    int Quantity = 0;
    bool IsVGPRequested = false;
    bool ShouldReleaseReward = false;
    bool IsRequestFailed = false;
};

using OnAdRequestResult = std::function<void(const AdRequestInfo&)>;

/// Writes to the framework's log.
void adLog(const QString& line);
/// What a log shows of a key or an id.
QString masked(const QString& secret);

} // namespace VXPlugins::AdMediation
