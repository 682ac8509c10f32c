#pragma once

#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins {

/// The folder of the resources that holds the framework's configuration.
inline const QString configFolder = "VantoraGamesData/vx_plugins_config_info/";

/// The deployment's keys, and the addresses that the game-info file does not hold: "vx_keys.json", which the
/// server shares, and "vx_settings.json".
struct FrameworkSettings {
    QString key, iv;
    QString promoKey, promoIv;
    QString fixedDeviceId;
    QString vxaBaseUrl;
    QString publicFirstPingUrl, publicSecondPingUrl, ownFirstPingUrl, ownSecondPingUrl;
    QString timeUrl;
    QString redeemRewardUrl;
    QString socialGraphUrl;

    JSON_RECORD(key, iv, promoKey, promoIv, fixedDeviceId, vxaBaseUrl, publicFirstPingUrl,
                publicSecondPingUrl, ownFirstPingUrl, ownSecondPingUrl, timeUrl, redeemRewardUrl,
                socialGraphUrl)
};

/// Empty where a file is missing or malformed.
const FrameworkSettings& settings();

/// A JSON text of the resources, with the address of the server in use in place of each "{server}".
QString readConfigText(const QString& path);

} // namespace VXPlugins
