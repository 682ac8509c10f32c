/*
 * Turns leaderboard requests into JSON, plain or encrypted, and gives each player's row a picture
 * kept on disk. The row derives the picture's address from the player's id, and the file's path is
 * derived from that address. Downloads and later reads therefore meet at the same file without
 * sharing any state in memory.
 */
#include "vxplugins/liveops/services/leaderboard_records.hpp"

#include "platform/system/image_codec.hpp"
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/util/crypto_util.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/core/web/network_util.hpp"

namespace VXPlugins::Leaderboard {

using namespace Utilities;

QString LeaderboardRequestData::ToJsonString() const {
    return JsonHelper::SerializeObject(*this);
}

QString ServerRequestData::ToJsonString() const {
    return JsonHelper::SerializeObject(*this);
}

QString ServerRequestData::Encrypt() const {
    return CryptoUtil::EncryptData(ToJsonString());
}

LeaderboardPlayerDetail::LeaderboardPlayerDetail(QString id, QString rank, QString score, QString name,
                                                 QString countryCode, bool shouldDownloadImage)
    : id(std::move(id)), rank(std::move(rank)), score(std::move(score)), name(std::move(name)),
      profileImageUrl(settings().socialGraphUrl + '/' + QUrl::toPercentEncoding(this->id) +
                      "/picture?type=square"),
      countryCode(std::move(countryCode)) {
    if (shouldDownloadImage)
        VXEngineManager::StartTask(DownloadProfileImage(profileImageUrl, nullptr));
}

QString LeaderboardPlayerDetail::ToString() const {
    return JsonHelper::SerializeObject(*this);
}

// Hashing gives a file name free of the address's slashes and question marks.
QString LeaderboardPlayerDetail::imagePathOf(const QString& url) {
    return VXEngineManager::persistentDataPathEngine() + "/FacebookImages/" +
           Util::GenerateMD5FromString(url);
}

QImage LeaderboardPlayerDetail::GetProfileImage() const {
    return Util::LoadTextureFromFile(GetImagePath());
}

// Takes its arguments by value, so they outlive the wait even if the row that started the task is
// gone.
Task LeaderboardPlayerDetail::DownloadProfileImage(QString url, std::function<void()> callback) {
    // A file on disk ends the matter, so a picture that changes under the same address is not
    // fetched again.
    if (!Util::IsFileExist(imagePathOf(url))) {
        const HttpResponse response = co_await NetworkUtil::Get(url);
        if (response.failed() ||
            !Util::SaveTextureInLocalStorage(decodeImage(response.body), imagePathOf(url)))
            VXPluginsLogs::Log("LeaderboardManager.DownloadImages()->>Error: " + response.error +
                               ", url: " + url);
    }
    // Reached after a hit, a success or a failure alike; the countdown in
    // `DownloadFriendProfileImages` depends on it.
    if (callback)
        callback();
}

} // namespace VXPlugins::Leaderboard
