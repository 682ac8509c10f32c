/*
 * Posts scores to the leaderboard service and turns its answers into sorted boards, one per
 * period. A fetch first notes the player's own row, then posts the request; the answer is parsed,
 * sorted, given the player's row if that is absent, and held back until the pictures have been
 * dealt with. Only then are the boards cached and handed to the callback. The player's row and the
 * cache live in the current world's `LeaderboardManager`, which the static methods share. The
 * route through friends fills in their ids and then joins the same fetch.
 */
#include "vxplugins/liveops/services/leaderboard_manager.hpp"

#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/network_util.hpp"
#include "vxplugins/liveops/services/accepting_answer.hpp"

#include <set>

namespace VXPlugins::Leaderboard {

using namespace Utilities;

namespace {

const QString fetchLogPrefix = "VXLeaderboardmanager.GetLeaderBoardFromServer()->>";

// The list must follow the order of the enum, as its value is the index. The lower-cased names are
// also the keys of the server's answer, so `DAILY` reads "daily"; changing a name here changes
// what is parsed.
QString nameOf(LeaderBoardType period) {
    return QStringList{"DAILY", "WEEKLY", "LIFETIME"}.value(static_cast<int>(period));
}

QString nameOf(LeaderBoardCategory category) {
    return QStringList{"GLOBAL", "FRIENDS", "COUNTRY"}.value(static_cast<int>(category));
}

// A period that is absent, unreadable or empty gets no entry, so each board in the result has at
// least one row. `SortUserDetailsByScore` relies on that when it writes to the last row.
Boards ParseFriendScoreData(const Json& periods) {
    const QString prefix = "VXLeaderboardmanager.ParseFriendScoreData()->>";
    Boards boards;
    for (const auto period : {LeaderBoardType::DAILY, LeaderBoardType::WEEKLY, LeaderBoardType::LIFETIME}) {
        const std::string key = nameOf(period).toLower().toStdString();
        if (!periods.contains(key))
            continue;
        const auto rows = JsonHelper::ToObject<std::vector<FriendInfo>>(periods[key]);
        if (!rows) {
            VXPluginsLogs::Log(prefix + "Unable to parse json for " + nameOf(period));
            continue;
        }
        VXPluginsLogs::Log(prefix + (rows->empty()
                                         ? "Unable to parse list for " + nameOf(period) + ", or list is empty"
                                         : "Parsing list for " + nameOf(period)));
        // `boards[period]` creates the entry, so it must stay inside the loop, where there is a
        // row to add.
        for (const FriendInfo& row : *rows)
            boards[period].emplace_back(row.id, QString::number(row.rank), QString::number(row.point),
                                        row.userDetail ? row.userDetail->name : QString(""),
                                        row.CountryCode());
    }
    return boards;
}

// Expects the category's name around the periods, as in {"global": {"daily": [...]}}. Anything
// else gives an empty map and a log line with the reason.
Boards readBoards(const QString& answer, LeaderBoardCategory category) {
    const Json json = parseJson(answer).value_or(Json());
    const std::string key = nameOf(category).toLower().toStdString();
    if (member(json, key).is_object())
        return ParseFriendScoreData(json[key]);
    // The order of these tests matters: `contains` makes sense for an object, and indexing a
    // constant JSON object needs a key that exists.
    VXPluginsLogs::Log(
        fetchLogPrefix +
        (answer.isNull()     ? " Respone is null"
         : !json.is_object() ? "Unable to parse response data, data: " + answer
         : !json.contains(key)
             ? "Requested LB Category not present in server response, ServerResponse: " + answer
         : json[key].is_null() ? "Unable to parse result key data from serevr response"
                               : "Unable to parse JObject of result key"));
    return {};
}

} // namespace

void LeaderboardManager::PostScore(const QString& id, int score, const QString& userName,
                                   const QString& facebookId, const QString& countryCode,
                                   std::function<void(bool)> callback) {
    const ProjectManager& project = ProjectManager::current();
    const ServerRequestData request{.id = id,
                                    .gameId = project.GameId(),
                                    .point = QString::number(score),
                                    .facebookId = facebookId,
                                    .countryCode = countryCode,
                                    .userDetail = FriendDetailInfo{.name = userName, .pic = "", .lan = "en"}};
    // Captures copies, because the answer may come after this method and its arguments are gone.
    const auto onAnswer = [=](const QString& answer, const ResponseHeader&) {
        const QString prefix = "VXLeaderboardmanager.PostScore()->>";
        const bool isAccepted = isAcceptingAnswer(answer);
        VXPluginsLogs::Log(
            prefix + (isAccepted ? "Submit Score to server successfully, " + userName + ": " + request.point
                                 : "Error in setting score to server, " + orNullText(answer)));
        if (callback)
            callback(isAccepted);
        else
            VXPluginsLogs::Log(prefix + "callback is null");
    };
    // A score goes out encrypted, unlike the request for boards, which is sent as plain JSON.
    NetworkUtil::WebRequest_Post(project.leaderboardUrl + "submitScoreVX", request.Encrypt(), onAnswer,
                                 "VXFBLeaderboard.PostScore()->>", NetworkUtil::CONTENT_JSON);
}

void LeaderboardManager::GetLeaderboardFromServer(const QString& userName, const QString& userScore,
                                                  const LeaderboardRequestData& requestData,
                                                  std::function<void(const Boards&)> callback) {
    auto& self = World::current().local<LeaderboardManager>();
    const LeaderBoardCategory category = requestData.lbCategory;
    // Only the friends' boards load pictures; for the other categories the callback does not wait
    // for any.
    const bool hasPictures = category == LeaderBoardCategory::FRIENDS;
    // Must be set before the answer is handled, since `SortUserDetailsByScore` takes the player's
    // row from here. For friends, building the row also starts the download of the player's own
    // picture.
    self.currentPlayerDetails = {requestData.id,          "-",        userScore, userName,
                                 requestData.countryCode, hasPictures};

    const ProjectManager& project = ProjectManager::current();
    const ServerRequestData request{
        .id = requestData.id,
        .gameId = project.GameId(),
        .friendList = requestData.friendList,
        .point = userScore,
        .facebookId = requestData.facebookId,
        .countryCode = requestData.countryCode,
        .count = requestData.count,
        .lbCategory = category,
        .lbType = requestData.lbType.empty() ? std::vector{LeaderBoardType::LIFETIME} : requestData.lbType};
    const auto onAnswer = [=, &self](const QString& answer, const ResponseHeader&) {
        Boards boards = readBoards(answer, category);
        SortUserDetailsByScore(boards);
        // The inner function copies `boards`, a local of the answer's handler, because the
        // pictures can finish after that handler has returned.
        DownloadFriendProfileImages(boards, hasPictures, [=, &self] {
            auto& cached = self.leaderboardDataDict[category];
            // Only periods in this answer are replaced. After a failed fetch `boards` is empty, so
            // what was cached earlier stays, while the callback still gets the empty map. Each
            // board gets a new pointer, so one handed out before is not altered.
            for (const auto& [period, board] : boards)
                cached[period] = std::make_shared<Board>(board);
            if (callback)
                callback(boards);
            else
                VXPluginsLogs::Log(fetchLogPrefix + "Callback is null");
        });
    };
    NetworkUtil::WebRequest_Post(project.leaderboardUrl + "getLeaderboard", request.ToJsonString(), onAnswer,
                                 fetchLogPrefix, NetworkUtil::CONTENT_JSON);
}

void LeaderboardManager::SortUserDetailsByScore(Boards& boards) {
    const auto& player = World::current().local<LeaderboardManager>().currentPlayerDetails;
    for (auto& [period, board] : boards) {
        // Scores are text but compare as numbers, so "1000" comes before "900". The stable sort
        // keeps the server's order among equal scores.
        std::ranges::stable_sort(board, std::greater(), &LeaderboardPlayerDetail::GetScore);
        // Done after the sort, so the player's row stays last whatever its score: 90, 80, 70 with
        // an unlisted player at 85 becomes 90, 80, 85. The row that was last is dropped.
        if (std::ranges::count(board, player.id, &LeaderboardPlayerDetail::id) == 0)
            board.back() = player;
    }
}

// Sets only `friendList`, so the caller must choose the `FRIENDS` category itself. The callback
// can tell two failures apart: no value means that the friends could not be looked up, an empty
// map that the fetch gave no boards.
void LeaderboardManager::GetFriendsLeaderboardDataFromFacebook(
    const QString& userName, const QString& userScore, LeaderboardRequestData requestData,
    std::function<void(const std::optional<Boards>&)> callback) {
    // `mutable` lets the handler fill in its own copy of `requestData`; ids "11" and "12" become
    // "11,12".
    FBLeaderboardManager::GetFacebookFriendsData([=](const std::optional<QStringList>& friendIds) mutable {
        if (friendIds) {
            requestData.friendList = friendIds->join(',');
            GetLeaderboardFromServer(userName, userScore, requestData, callback);
        } else if (callback) {
            callback(std::nullopt);
        }
    });
}

std::shared_ptr<Board> LeaderboardManager::GetLeaderboardFromCache(LeaderBoardCategory lbCateory,
                                                                   LeaderBoardType lbType) {
    const QString prefix = "LeaderboardManager.GetLeaderboardFromCache()->>";
    VXPluginsLogs::Log(prefix + "Fetching Leaderboard for lbCategory: " + nameOf(lbCateory) +
                       ", lbType: " + nameOf(lbType));
    const auto& cache = World::current().local<LeaderboardManager>().leaderboardDataDict;
    auto board = std::make_shared<Board>();
    // Both levels are tested first because `at` throws for a missing key. The empty board of the
    // other cases is not put in the cache, so rows added to it are not seen by the next call.
    if (cache.contains(lbCateory) && cache.at(lbCateory).contains(lbType))
        board = cache.at(lbCateory).at(lbType);
    else if (cache.contains(lbCateory))
        VXPluginsLogs::Log(prefix + "Exception: The period is not cached");
    VXPluginsLogs::Log(prefix + "Returning Count: " + QString::number(board->size()));
    return board;
}

// Changes the list in place without sorting it again: a row that is found keeps its position and
// rank, and a new one goes to the end with rank "-". On a board from `GetLeaderboardFromCache`
// this changes the cached board too.
void LeaderboardManager::AddCurrentPlayerDetails(const QString& userId, const QString& userName, int score,
                                                 const QString& countryCode, Board& list) {
    if (const auto row = std::ranges::find(list, userName, &LeaderboardPlayerDetail::name); row != list.end())
        row->score = QString::number(score);
    else
        list.emplace_back(userId, "-", QString::number(score), userName, countryCode);
}

void LeaderboardManager::DownloadFriendProfileImages(const Boards& boards, bool shouldDownloadImages,
                                                     std::function<void()> callback) {
    constexpr std::size_t maxPictures = 1000;
    // A set, so a player who is on both the daily and the weekly board is downloaded once. The
    // limit counts different addresses over all boards; rows beyond it get no download here.
    std::set<QString> urls;
    for (const auto& [period, board] : boards)
        for (const LeaderboardPlayerDetail& row : board)
            if (shouldDownloadImages && urls.size() < maxPictures)
                urls.insert(row.profileImageUrl);
    if (urls.empty() && !callback)
        VXPluginsLogs::Log("VXLeaderboardmanager.DownloadFriendProfileImages()->>callback is null and "
                           "leaderboardDict is null");

    // The count starts one too high, and the last `report()` below takes that one away. Thus a
    // picture already on disk, which may finish while the loop still runs, cannot bring the count
    // to 0 early. With two addresses it goes from 3 to 0 in three reports; with none, the final
    // call triggers the callback directly. The count is shared because each task holds a copy of
    // `report`.
    const auto report = [callback, awaited = std::make_shared<std::size_t>(urls.size() + 1)] {
        if (--*awaited == 0 && callback)
            callback();
    };
    for (const QString& url : urls)
        VXEngineManager::StartTask(LeaderboardPlayerDetail::DownloadProfileImage(url, report));
    report();
}

// Reads the file that a download left under this address and starts no download itself.
QImage LeaderboardManager::GetProfileImage(const QString& imageUrl) {
    return imageUrl.isEmpty() ? QImage()
                              : Util::LoadTextureFromFile(LeaderboardPlayerDetail::imagePathOf(imageUrl));
}

// Reports that there is no list before it returns, so the friends' route ends without a request.
// The callback is not tested, so it must not be empty.
void FBLeaderboardManager::GetFacebookFriendsData(
    const std::function<void(const std::optional<QStringList>&)>& callback) {
    VXPluginsLogs::Log("FBLeaderboardManager.GetFacebookFriendsData()->>Facebok is not enabled, Please add "
                       "ENABLE_FACEBOOK in script define symbols");
    callback(std::nullopt);
}

} // namespace VXPlugins::Leaderboard
