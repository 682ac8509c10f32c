/*
 * Decides whether a game should prompt for an update, and holds the texts and pictures for that
 * prompt. A config text becomes a record in `fromJson`, and `CheckForVersionChanged` then sets
 * `IsVersionChanged`. The parse without a callback decides at once and fetches nothing; the one
 * with a callback runs a task that fetches texts and pictures first and decides when both are
 * there. The texts go through a file on disk into `localizationDataDict`, which the lookup by key
 * searches. A skipped version is kept in the player prefs, where the next check reads it.
 */
#include "vxplugins/liveops/services/game_update_config_data.hpp"

#include "platform/plugin/device_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/csv_file_reader.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/core/web/vx_image_util.hpp"

namespace VXPlugins {

using namespace Utilities;

// `DeviceCountry` is not one of the JSON fields, so a config text cannot replace what the device
// reports.
GameUpdateConfigData::GameUpdateConfigData()
    : CurrentBuildVersion(DeviceInfoManager::GetBuildVersion()),
      DeviceCountry(VXCountryUtil::GetCountry().toLower()) {}

// The record from a text that does not parse has no store address and `IsSDKEnable` false, so the
// check cannot turn it into a prompt.
std::shared_ptr<GameUpdateConfigData> GameUpdateConfigData::fromJson(const QString& text) {
    if (auto record = JsonHelper::DeserializeObject<GameUpdateConfigData>(text)) {
        // The flag is a JSON field, so the text could bring its own true. It is cleared because
        // `CheckForVersionChanged` leaves it untouched when it returns early.
        record->IsVersionChanged = false;
        return std::make_shared<GameUpdateConfigData>(*record);
    }
    VXPluginsLogs::Log(
        "GameUpdateConfigData.GameUpdateConfigData()>>Problem in parsing json string of config file");
    return std::make_shared<GameUpdateConfigData>();
}

GameUpdateConfigData GameUpdateConfigData::ParseGameUpdateConfigData(const QString& text) {
    const auto record = fromJson(text);
    record->CheckForVersionChanged();
    return *record;
}

// The task holds the record by shared pointer while it waits for the network. The callback gets a
// reference into it, so a caller that needs the record later must copy it.
void GameUpdateConfigData::ParseGameUpdateConfigData(const QString& text, Callback callback) {
    VXEngineManager::StartTask(CheckForGameUpdate(fromJson(text), std::move(callback)));
}

QString GameUpdateConfigData::appStoreUrl() const {
    switch (DeviceInfoManager::GetPlatform()) {
    case Plateform::Android:
        return AppStoreUrlAndroid;
    case Plateform::IOS:
        return AppStoreUrlIOS;
    case Plateform::Amazon:
        return AppStoreUrlAmazon;
    default:
        return {};
    }
}

void GameUpdateConfigData::CheckForVersionChanged() {
    // The flag keeps its value here, which is false after `fromJson`.
    if (appStoreUrl().isEmpty())
        return VXPluginsLogs::LogImportant(
            "GameUpdateConfigData.GameUpdateConfigData()>>Force Update will not work as "
            "AppStore Urls are not assigned or have problem");
    VXPluginsLogs::LogImportant("VXGameUpdateManager.IsAppStoreUrlAssigned()->>AppStoreUrl" +
                                nameOf(DeviceInfoManager::GetPlatform()) + ": " + appStoreUrl());
    // Lower-cased in the record itself, so "1.2.0B" and "1.2.0b" count as one version, and
    // `SetSkipUpdateValue` later stores the form that the next check compares with.
    CurrentBuildVersion = CurrentBuildVersion.toLower();
    NewVersion = NewVersion.toLower();
    VXPluginsLogs::Log("VXGameUpdateManager.CheckForVersionChanged()->>CurrentVersion: " +
                       CurrentBuildVersion);
    VXPluginsLogs::Log("VXGameUpdateManager.CheckForVersionChanged()->>NewBuildVersion: " + NewVersion);
    const bool isSkipped = !NewVersion.isEmpty() && VXPlayerPref::GetString(skippedVersionKey) == NewVersion;
    // All conditions must hold. `ExcludedVersions` lists running versions, not offered ones: with
    // "1.1.0" running, "1.2.0" on offer and "1.1.0" in the list, the flag is false.
    IsVersionChanged =
        IsSDKEnable && NewVersion != CurrentBuildVersion && !isSkipped &&
        !ExcludedVersions.contains(CurrentBuildVersion, Qt::CaseInsensitive) &&
        (EligibleCountry.isEmpty() || EligibleCountry.contains(DeviceCountry, Qt::CaseInsensitive));
}

Task GameUpdateConfigData::CheckForGameUpdate(std::shared_ptr<GameUpdateConfigData> record,
                                              Callback callback) {
    const QString prefix = "GameUpdateConfigData.CheckForGameUpdate()->>";
    const bool hasTexts = co_await record->DownloadLocalizationFile();
    VXPluginsLogs::Log(prefix + "isLocalizationFileDownloaded: " + boolText(hasTexts));
    QStringList urls;
    for (const Json& url : record->Images)
        urls.append(asText(url).value_or(QString()));
    const int ready = co_await VXImageUtil::DownloadImagesFromUrl_Coroutine(urls);
    VXPluginsLogs::Log(prefix + "IsImagesDownload: " + boolText(ready == urls.size()));
    // With two of three pictures ready, the decision is not made and the flag stays false. The
    // callback still runs, so the caller hears of it either way.
    if (hasTexts && ready == urls.size())
        record->CheckForVersionChanged();
    if (callback)
        callback(*record);
}

TaskOf<bool> GameUpdateConfigData::DownloadLocalizationFile() {
    // No address means that the prompt needs no texts, which counts as success; lookups then give
    // their default text.
    if (LocalizationFileUrl.isEmpty())
        co_return true;
    const QString md5Key = "vx_force_update_localization_file_md5";
    const QString path = Util::CombinePersistancePath("ForceUpdateData/LocalizationFile.txt");
    bool isChanged = true;
    // Without a file on disk there is nothing to compare, so `isChanged` stays true and the
    // download goes ahead.
    if (Util::IsFileExist(path))
        isChanged =
            co_await NetworkUtil::IsFileChangeOnServer(LocalizationFileUrl, prefs().getString(md5Key));
    if (isChanged) {
        const auto file = co_await NetworkUtil::DownloadFile(
            LocalizationFileUrl, "VXGameUpdateManager.DownloadLocalizationFile()->>");
        // The stored value is the server's ETag. It is saved only once the file is written, so
        // after a failed download or write the old tag stays.
        if (!file.content.isEmpty() && Util::WriteFile(path, file.content, false))
            prefs().setString(md5Key, file.eTag);
    }
    // Read from disk whether or not anything was downloaded: when a download fails, the file from
    // an earlier run still serves and the result is true.
    const QString text = Util::ReadFile(path);
    if (!text.isEmpty())
        ParseLocalizationFile(text);
    co_return !text.isEmpty();
}

void GameUpdateConfigData::ParseLocalizationFile(const QString& text) {
    // Starts from an empty table, so rows of an earlier file do not linger. A key that occurs
    // twice keeps its last row.
    localizationDataDict.emplace();
    for (const QStringList& row : CSVFileReader::ReadCSV(text)) {
        if (row.value(0).isEmpty())
            VXPluginsLogs::Log("VXGameUpdateManager.ParseLocalizationFile()->>item[] is null or empty");
        else
            localizationDataDict->insert(row.first(), row);
    }
}

QString GameUpdateConfigData::GetLocalizedValueForKey(const QString& key, const QString& defaultText) const {
    const auto complain = [&](const QString& reason) {
        VXPluginsLogs::LogImportant("VXGameUpdateManager.GetLocalizedValueForKey()->>" + reason);
        return defaultText;
    };
    if (!localizationDataDict)
        return complain("locatization dict is null");
    const QStringList row = localizationDataDict->value(key);
    // The header is an ordinary row of the table, found by its first cell "Key"; the file must
    // have one.
    const QStringList header = localizationDataDict->value("Key");
    if (row.isEmpty())
        return complain("Key Not Exist: " + key);
    if (header.isEmpty())
        return complain("Values[] against key are null, Key: " + key);

    for (const QString& language :
         {AndroidNativeManager::CallStatic(&DevicePlugin::getDeviceLanguage), QString("English")}) {
        // Column 0 holds the keys, and `indexOf` gives -1 for a missing language, hence the lower
        // bound of 1. With the header Key,English,French, a French device reads column 2; a German
        // one gets -1 and goes on to English in column 1. A row too short for the column also
        // moves on, but an empty cell ends the search with the default text.
        if (const qsizetype column = header.indexOf(language); column >= 1 && column < row.size())
            return row[column].isEmpty() ? complain("value is null for key: " + key) : row[column];
        complain("Language not found in Localization CSV file, Language: " + language +
                 ", Header: " + header.join(','));
    }
    return defaultText;
}

QImage GameUpdateConfigData::GetImage() const {
    // `key()` needs an object with at least one entry, so both are tested first.
    return Images.is_object() && !Images.empty() ? GetImage(QString::fromStdString(Images.begin().key()))
                                                 : QImage();
}

QImage GameUpdateConfigData::GetImage(const QString& name) const {
    return VXImageUtil::GetImageFromUrl(asText(member(Images, name.toStdString())).value_or(QString()));
}

// Call it after the check has run, since the version is stored as it then stands in the record.
void GameUpdateConfigData::SetSkipUpdateValue(bool shouldSkip) const {
    if (shouldSkip)
        VXPluginsLogs::Log("Setting skip flag for verison: " + NewVersion);
    VXPlayerPref::SetString(skippedVersionKey, shouldSkip ? NewVersion : "");
}

QString GameUpdateConfigData::ToString() const {
    return JsonHelper::SerializeObject(*this);
}

} // namespace VXPlugins
