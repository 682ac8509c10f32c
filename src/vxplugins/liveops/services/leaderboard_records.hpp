#pragma once

#include "engine/time/task.hpp"
#include "vxplugins/core/util/json_record.hpp"

#include <QImage>

namespace VXPlugins::Leaderboard {

enum class LeaderBoardType { DAILY, WEEKLY, LIFETIME };
enum class LeaderBoardCategory { GLOBAL, FRIENDS, COUNTRY };

/// What a game asks for.
struct LeaderboardRequestData {
    QString ToJsonString() const;
    QString ToString() const { return ToJsonString(); }

    QString id, facebookId, countryCode;
    int count = 0;
    QString friendList; ///< Ids, joined by commas.
    LeaderBoardCategory lbCategory = LeaderBoardCategory::GLOBAL;
    std::vector<LeaderBoardType> lbType; ///< None means `LIFETIME`.

    JSON_RECORD(id, facebookId, countryCode, count, friendList, lbCategory, lbType)
};

struct FriendDetailInfo {
    QString fbId, name, pic, lan, countryCode;

    JSON_RECORD(fbId, name, pic, lan, countryCode)
};

struct ServerRequestData {
    QString ToJsonString() const;
    QString ToString() const { return ToJsonString(); }
    /// The JSON in the framework's envelope.
    QString Encrypt() const;

    QString id, gameId, friendList, point, facebookId, countryCode;
    int count = 0;
    LeaderBoardCategory lbCategory = LeaderBoardCategory::GLOBAL;
    std::optional<std::vector<LeaderBoardType>> lbType;
    std::optional<FriendDetailInfo> userDetail;

    JSON_RECORD(id, gameId, friendList, point, facebookId, countryCode, count, lbCategory, lbType, userDetail)
};

/// A row of the server's answer.
struct FriendInfo {
    /// The user's, which holds over the row's own.
    QString CountryCode() const { return userDetail ? userDetail->countryCode : QString(); }

    QString id, gameid, countryCode;
    int rank = 0;
    qint64 point = 0;
    std::optional<FriendDetailInfo> userDetail;

    JSON_RECORD(id, gameid, countryCode, rank, point, userDetail)
};

/// A row as the game gets it. The player's own has the rank "-" unless the server listed it.
struct LeaderboardPlayerDetail {
    LeaderboardPlayerDetail() = default;
    LeaderboardPlayerDetail(QString id, QString rank, QString score, QString name, QString countryCode,
                            bool shouldDownloadImage = false);

    /// These two are 0 for a text that is no number.
    qint64 GetScore() const { return score.toLongLong(); }
    int GetRank() const { return rank.toInt(); }
    QString GetImagePath() const { return imagePathOf(profileImageUrl); }
    QImage GetProfileImage() const;
    QString ToString() const;

    static QString imagePathOf(const QString& url);
    /// Calls back whatever comes of it.
    static Task DownloadProfileImage(QString url, std::function<void()> callback);

    QString id, rank, score, name, profileImageUrl, countryCode;

    JSON_RECORD(id, rank, score, name, profileImageUrl, countryCode)
};

} // namespace VXPlugins::Leaderboard
