#pragma once

#include "vxplugins/liveops/services/leaderboard_records.hpp"

namespace VXPlugins::Leaderboard {

using Board = std::vector<LeaderboardPlayerDetail>;
using Boards = std::map<LeaderBoardType, Board>;

/// Submits scores to the leaderboard service, and fetches and caches its boards.
class LeaderboardManager {
public:
    static void PostScore(const QString& id, int score, const QString& userName, const QString& facebookId,
                          const QString& countryCode, std::function<void(bool)> callback);
    static void PostScore(const QString& id, int score, const QString& userName,
                          std::function<void(bool)> callback) {
        PostScore(id, score, userName, "", "", std::move(callback));
    }

    /// Each board is sorted by score. A player who is not on it takes its last row. A failure gives no
    /// boards.
    static void GetLeaderboardFromServer(const QString& userName, const QString& userScore,
                                         const LeaderboardRequestData& requestData,
                                         std::function<void(const Boards&)> callback);
    /// Gives nothing when the player's friends cannot be looked up, as in this game.
    static void
    GetFriendsLeaderboardDataFromFacebook(const QString& userName, const QString& userScore,
                                          LeaderboardRequestData requestData,
                                          std::function<void(const std::optional<Boards>&)> callback);
    /// The cached board itself, or a new empty one.
    static std::shared_ptr<Board> GetLeaderboardFromCache(LeaderBoardCategory lbCateory,
                                                          LeaderBoardType lbType);

    /// Sets the score of the first row with that name, or adds a row.
    static void AddCurrentPlayerDetails(const QString& userId, const QString& userName, int score,
                                        const QString& countryCode, Board& list);
    /// Calls back once, when every picture has arrived or failed.
    static void DownloadFriendProfileImages(const Boards& boards, bool shouldDownloadImages,
                                            std::function<void()> callback);
    static QImage GetProfileImage(const QString& imageUrl);

private:
    static void SortUserDetailsByScore(Boards& boards);

    LeaderboardPlayerDetail currentPlayerDetails;
    std::map<LeaderBoardCategory, std::map<LeaderBoardType, std::shared_ptr<Board>>> leaderboardDataDict;
};

/// This game carries no lookup of friends on the social network.
struct FBLeaderboardManager {
    static void
    GetFacebookFriendsData(const std::function<void(const std::optional<QStringList>&)>& callback);
};

} // namespace VXPlugins::Leaderboard
