#pragma once

#include "engine/time/task.hpp"
#include "vxplugins/core/util/json_record.hpp"

#include <QHash>
#include <QImage>

namespace VXPlugins {

/// What is known about an update on offer, with the texts and pictures for a game's prompt.
class GameUpdateConfigData {
public:
    static constexpr auto skippedVersionKey = "forceUpdateSkipVersion";

    using Callback = std::function<void(const GameUpdateConfigData&)>;

    GameUpdateConfigData();
    /// With the decision made: any other version than the running one prompts, an older one too. A text that
    /// does not parse gives a fresh record.
    static GameUpdateConfigData ParseGameUpdateConfigData(const QString& text);
    /// Brings the texts and pictures up to date first; there is no prompt without them.
    static void ParseGameUpdateConfigData(const QString& text, Callback callback);

    /// In the device's language, else in English, else `defaultText`.
    QString GetLocalizedValueForKey(const QString& key, const QString& defaultText) const;
    /// From the cache; without a name, the first picture.
    QImage GetImage() const;
    QImage GetImage(const QString& name) const;
    void SetSkipUpdateValue(bool shouldSkip) const;
    /// Empty on a platform without a store page.
    QString appStoreUrl() const;
    QString ToString() const;

    QString CurrentBuildVersion, NewVersion;
    QString AppStoreUrlAndroid, AppStoreUrlIOS, AppStoreUrlAmazon;
    bool IsVersionChanged = false; ///< The prompt should be shown.
    QString LocalizationFileUrl;
    Json Images; ///< Addresses by name.
    bool IsForceUpdate = false;
    bool IsSDKEnable = false;
    QStringList EligibleCountry; ///< Empty for all.
    QStringList ExcludedVersions;

    JSON_RECORD(CurrentBuildVersion, NewVersion, AppStoreUrlAndroid, AppStoreUrlIOS, AppStoreUrlAmazon,
                IsVersionChanged, LocalizationFileUrl, Images, IsForceUpdate, IsSDKEnable, EligibleCountry,
                ExcludedVersions)

private:
    friend class VXGameUpdateManager;

    /// The decision is not made yet.
    static std::shared_ptr<GameUpdateConfigData> fromJson(const QString& text);
    static Task CheckForGameUpdate(std::shared_ptr<GameUpdateConfigData> record, Callback callback);
    void CheckForVersionChanged();
    TaskOf<bool> DownloadLocalizationFile();
    void ParseLocalizationFile(const QString& text);

    QString DeviceCountry;
    std::optional<QHash<QString, QStringList>> localizationDataDict;
};

} // namespace VXPlugins
