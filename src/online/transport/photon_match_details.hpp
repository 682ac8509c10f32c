#pragma once

#include "engine/json.hpp"
#include "online/transport/messages/wire_words.hpp"

/// The record of a match that the clients of a room share as its property "matchDetails".
struct PhotonMatchDetails {
    static inline const QString allPawnsInYard = QStringLiteral("0;0;0;0;");
    /// Made once and shared by every record, which is made anew for each property that comes.
    static const QString& noSeatText();
    static const QString& openSeatText();

    /// Nothing for a text that is not such a record.
    static std::optional<PhotonMatchDetails> parse(const QString& text);
    static std::optional<PhotonMatchDetails> parse(std::string_view utf8);
    QString toText() const;
    /// The same text in UTF-8.
    std::string written() const;

    void Clear() { *this = {}; }
    bool IsPlayerPresent(const QString& nick) const;
    /// Actors beyond the third all take the fourth seat, until the start fixes the seats.
    void AddPlayer(int actorNumber, const QString& nick);
    void RemovePlayer(const QString& nick);
    /// Makes these the match's seats, none of which has a result yet.
    void SetSeats(const QStringList& nicks);
    /// A player who leaves takes the last result that is still open.
    void RankLast(const QString& nick);
    /// Whether the record gives the player a result although its pawns are not all home: the others have put
    /// it out of the match, as one who left.
    bool IsRankedAsLeaver(const QString& nick) const;
    void UpdateGameData(const QString& nick, const QString& data) { gameData[nick] = data; }
    QString GetGameData(const QString& nick) const;

    int bettingPrize = 0;
    int gameType = 2;
    QString id = noSeatText();
    std::array<QString, wire::maxSeats> users{openSeatText(), openSeatText(), noSeatText(), noSeatText()};
    std::array<QString, wire::maxSeats> winners = users;
    QString gameStatus;
    bool isBot = false;
    int botCount = 0;
    bool isFull = false;
    bool isOver = false;
    std::map<QString, QString> gameData; ///< By nick: the four pawn positions, each followed by ";".
};
