#pragma once

#include "vxplugins/liveops/services/game_update_config_data.hpp"

namespace VXPlugins {

/// Decides whether a game should offer an update. The prompt itself is the game's.
class VXGameUpdateManager {
public:
    using Callback = GameUpdateConfigData::Callback;

    /// From the game variable "forceUpdateConfig". It downloads nothing, so the record has no texts.
    static GameUpdateConfigData CheckForGameUpdate();
    /// From the resource "force_update_data", with its texts and pictures.
    static void CheckForGameUpdate(Callback callback);

    /// These concern the record of the last check.
    static void SetSkipUpdateState(bool shouldSkip);
    static void OpenAppStore();
    /// The skipped version, or an empty text.
    static QString GetSkipUpdateState();

private:
    static std::shared_ptr<GameUpdateConfigData> ParseConfigFile(const QString& text);

    std::shared_ptr<GameUpdateConfigData> configData;
};

} // namespace VXPlugins
