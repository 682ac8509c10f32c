/*
 * Builds news items from JSON records, keeps their pictures on the device and their flags in the
 * key-value store. readAnswerNewsFeeds() turns a whole array into a sorted list through
 * fromRecord(), and FetchImage() later brings in one picture at a time. The item's id and language
 * choose its picture folder, while its name chooses its flag keys, so items with the same name
 * share their flags.
 */
#include "vxplugins/liveops/variables/answer_news_feed.hpp"

#include "engine/parse.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/variables/cdn_file_info.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

constexpr auto isNewSuffix = "_isNew";
constexpr auto canShowSuffix = "_canShow";

/// The language names a folder.
QString plainLanguage(const QString& language) {
    // The value becomes a single folder name in imagePath(). Something like "a/b" or "." is
    // replaced by "en", so an item's pictures stay inside its own folder.
    return isConfinedPath(language) && !language.contains('/') && language != "." ? language : "en";
}

} // namespace

std::shared_ptr<NewsFeed> NewsFeed::fromRecord(const Json& record) {
    const auto text = [&](const char* key) { return Util::GetStringFromJson(record, key); };
    // A missing feedId falls back to "-1", which reads as a number. Only text that is present but
    // not a number makes the item null.
    const auto id = parseInt(Util::GetStringFromJson(record, "feedId", "-1"));
    const auto position = Util::GetIntFromJson(record, "position", -1);
    const auto version = Util::GetFloatFromJson(record, "feedVersion", -1);
    // The three numbers are optional values that are dereferenced below, so this test has to come
    // first.
    if (!record.is_object() || !id || !position || !version)
        return nullptr;
    // The "isNew" value is the record's own until ReadIsNewFlag() replaces it with the stored one.
    // The canShow flag is read from the store right away and defaults to "yes", so an item that
    // was never hidden is shown.
    return std::make_shared<NewsFeed>(NewsFeed{
        .id = *id,
        .position = *position,
        .version = *version,
        .name = text("feedName"),
        .urls = {text("urlBanner"), text("urlThumbnail"), text("urlPreview")},
        .callOfAction = text("callOfAction"),
        .language = plainLanguage(text("language")),
        .isNewsFeedNew = GameVariables::memberSays(record, "isNew"),
        .isExternalUrl = GameVariables::memberSays(record, "isExternalURL"),
        .canShow = VXPlayerPref::GetString(text("feedName") + canShowSuffix, "yes") == "yes",
        .serverNewsFeedData = record,
    });
}

QString NewsFeed::imagesFolder() {
    return Util::CombinePersistancePath("News_Feeds_Images/");
}

QString NewsFeed::imagePath(Picture picture) const {
    // Indexed by Picture, so the order must match the enum. For id 7, language "en" and Banner the
    // folder is "News_Feeds_Images/7/en/", and the file name is made from "banner" and the
    // banner's address.
    constexpr const char* baseNames[] = {"banner", "thumbnail", "preview"};
    return imagesFolder() + QString::number(id) + '/' + language + '/' +
           Util::ImageFileName(baseNames[picture], urls[picture]);
}

bool NewsFeed::IsImageDownloaded(Picture picture) const {
    return Util::IsFileExist(imagePath(picture));
}

QImage NewsFeed::GetImage(Picture picture) const {
    return Util::LoadTextureFromFile(imagePath(picture));
}

// Static with a shared pointer, so that the coroutine keeps the item alive during the download. A
// picture already on the device skips the network but is still loaded on request.
Task NewsFeed::FetchImage(std::shared_ptr<NewsFeed> item, Picture picture, bool shouldLoadInMemory) {
    if (!item->IsImageDownloaded(picture)) {
        const HttpResponse response = co_await NetworkUtil::Get(item->urls[picture]);
        if (response.failed() ||
            !Util::SaveTextureInLocalStorage(decodeImage(response.body), item->imagePath(picture)))
            VXPluginsLogs::Log("Error in downloading image for News Feed: " + item->name + ", " +
                               response.error);
    }
    if (shouldLoadInMemory)
        item->textures[picture] = item->GetImage(picture);
}

void NewsFeed::SetIsNewFlag(bool value) {
    VXPlayerPref::SetString(name + isNewSuffix, value ? "yes" : "no");
    isNewsFeedNew = value;
}

void NewsFeed::ReadIsNewFlag() {
    // Once a flag is stored it wins over the record. An item first seen as new stores "yes"; after
    // SetIsNewFlag(false) it stays not new, even if later records still say "isNew".
    if (isNewsFeedNew && !VXPlayerPref::Load().HasKey(name + isNewSuffix))
        SetIsNewFlag(true);
    else
        isNewsFeedNew = VXPlayerPref::GetString(name + isNewSuffix) == "yes";
}

void NewsFeed::DeleteStoredIsNewFlagValue() {
    VXPlayerPref::DeleteKey(name + isNewSuffix);
}

void NewsFeed::SetCanShowFlag(bool value) {
    VXPlayerPref::SetString(name + canShowSuffix, value ? "yes" : "no");
    canShow = value;
    if (!value) {
        // Only the pictures in memory are released. The files stay on the device, and GetImage()
        // can read them again.
        textures = {};
        VXPluginsLogs::Log("Destroy Images for News Feed: " + name);
    }
}

void NewsFeed::ResetCanShowFlag() {
    // Removes the key and does not write "yes", leaving fromRecord() to its default, which is also
    // to show the item.
    VXPlayerPref::DeleteKey(name + canShowSuffix);
    canShow = true;
}

QString NewsFeed::ToString() const {
    return QString(
               "News Feed: %1\nId: %2\nPosition: %3\nVersion: %4\nBanner: %5\nThumbnail: %6\nPreview: %7\n"
               "CallOfAction: %8\nLanguage: %9\nIsNew: %10\nIsExternalUrl: %11\nCanShow: %12")
        .arg(name, QString::number(id), QString::number(position), QString::number(version), urls[Banner],
             urls[Thumbnail], urls[Preview], callOfAction, language, boolText(isNewsFeedNew),
             boolText(isExternalUrl), boolText(canShow));
}

std::optional<AnswerNewsFeeds> readAnswerNewsFeeds(const Json& items) {
    if (!items.is_array())
        return std::nullopt;
    // The map sorts by position and exposes duplicates, because emplace() refuses a key that is
    // taken. Positions 3, 1, 2 come out as 1, 2, 3, while 1, 1 rejects the whole list. A missing
    // position counts as -1, so two items without one clash as well.
    std::map<int, std::shared_ptr<NewsFeed>> byPosition;
    for (const Json& record : items)
        if (const auto item = NewsFeed::fromRecord(record);
            !item || !byPosition.emplace(item->position, item).second) {
            VXPluginsLogs::LogException("A news item is unreadable, or shares its position");
            return std::nullopt;
        }
    const auto sorted = std::views::values(byPosition);
    // Copies the shared pointers out before the map is destroyed. An empty array gives an empty
    // list, which differs from the missing value returned for unreadable input.
    return AnswerNewsFeeds(sorted.begin(), sorted.end());
}

} // namespace VXPlugins
