#pragma once

#include <QString>

/// The profile that clients exchange over the real-time service.
struct PhotonPlayerDetails {
    /// The `userProfileUrl` of a player whose picture is found by the social id in `emailId`.
    static constexpr auto socialPicture = "Facebook_Profile";

    int id = 0;
    int actorNumber = 0;
    QString userName;
    QString countryName;
    QString userLevel;
    QString userProfileUrl;
    QString winMatches;
    QString loseMatches;
    int life = 0;
    QString emailId;
    bool isBot = false;
    bool isBlocked = false;
    int userDice = 0;
};
