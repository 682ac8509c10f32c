/*
 * Translates the mediation enums to and from their names and formats a request for the log. The
 * parsers search through nameOf, so both directions share one set of names.
 */
#include "meta/ads/mediation/ad_types.hpp"

#include "vxplugins/core/vx_plugins_logs.hpp"

#include <array>

namespace VXPlugins::AdMediation {
namespace {

// Tries each value from 0 to last, so the enum must be numbered without gaps and last must be its
// final member. The name "fyber" gives FYBER, an unknown one nullopt.
template <class Enum>
std::optional<Enum> memberNamed(const QString& name, Enum last) {
    for (int value = 0; value <= static_cast<int>(last); ++value)
        if (nameOf(static_cast<Enum>(value)) == name.toUpper())
            return static_cast<Enum>(value);
    return std::nullopt;
}

} // namespace

// The names stand in the order of the enum, and a value beyond the list makes at() throw.
QString nameOf(AdSdk sdk) {
    constexpr std::array names{"NONE", "FYBER", "IRONSOURCE", "UPSIGHT", "GREEDYGAME", "ZAPR", "POKKT"};
    return names.at(static_cast<std::size_t>(sdk));
}

QString nameOf(AdType type) {
    constexpr std::array names{"NONE", "AD_REWARD_VIDEO", "AD_INTERSTITIAL", "AD_OFFERWALL"};
    return names.at(static_cast<std::size_t>(type));
}

QString nameOf(RequestType type) {
    constexpr std::array names{"NONE", "AD_PRELOAD", "AD_SHOW"};
    return names.at(static_cast<std::size_t>(type));
}

QString nameOf(Tier tier) {
    return tier == Tier::OTHERS ? QString("OTHERS") : "TIER_" + QString::number(static_cast<int>(tier) + 1);
}

std::optional<AdSdk> sdkNamed(const QString& name) {
    return memberNamed(name, AdSdk::POKKT);
}

std::optional<Tier> tierNamed(const QString& name) {
    return memberNamed(name, Tier::OTHERS);
}

QString AdRequestInfo::ToString() const {
    // Texts given to one arg() call are filled in together, so a "%2" inside a placement key is
    // not taken for a place marker.
    return QString(
               "Placementkey: %1, requestedSDK: %2, adType: %3, AdRequestType: %4, IsRequestSuccessfull: %5, "
               "Currency: %6, Quantity: %7, IsVGP: %8")
        .arg(PlacementKey, nameOf(RequestedSDK), nameOf(AdTypeEnum), nameOf(AdRequestType),
             boolText(IsRequestSuccessfull), Currency, QString::number(Quantity), boolText(IsVGPRequested));
}

void adLog(const QString& line) {
    VXPluginsLogs::Log(line);
}

// An empty secret stays empty, so the log still tells a missing key from a set one.
QString masked(const QString& secret) {
    return secret.isEmpty() ? QString() : QStringLiteral("****");
}

} // namespace VXPlugins::AdMediation
