/*
 * Writes and reads the names by which friends rooms are found. toText and readRoomName mirror each
 * other through the separators and firstNumber, so a change to one side must be made to the other.
 * Region index 0, two players, fee index 2 and the code abc give 2124abc, which reads back as
 * region 0, two players and a fee of 500.
 */
#include "online/lobby/friends/room_name.hpp"

#include "engine/parse.hpp"

namespace {

/// Indices are written from 2, so that no region or fee is spelt like the separator "1".
constexpr int firstNumber = 2;
constexpr QChar afterRegionName = u'_';
constexpr QChar beforeLocalCode = u'.';
constexpr QChar beforeServiceCode = u'1';

// A letter or a sign lands outside the range too, so it yields nothing, just as a wrong digit
// does.
std::optional<int> digitWithin(QChar character, int least, int most) {
    const int digit = character.unicode() - u'0';
    return digit >= least && digit <= most ? std::optional(digit) : std::nullopt;
}

std::optional<int> playerCountOf(QChar character) {
    return digitWithin(character, 2, 4);
}

qsizetype findSeparator(const QString& name) {
    for (const QChar separator : {afterRegionName, beforeLocalCode})
        if (name.contains(separator))
            return name.indexOf(separator);
    // A 1 is the separator when a player count follows it. In 11124 the 1 at index 1 is passed
    // over and the one at index 2 is taken, which leaves 11, region index 9.
    for (qsizetype index = 1; index + 1 < name.size(); ++index)
        if (name[index] == beforeServiceCode && playerCountOf(name[index + 1]))
            return index;
    return -1;
}

} // namespace

QString NewRoomName::toText() const {
    QString name = regionIndex < 0 ? region : QString::number(regionIndex + firstNumber);
    name += regionIndex < 0 ? afterRegionName : isCodeLocal ? beforeLocalCode : beforeServiceCode;
    return name + QString::number(players) + QString::number(feeIndex + firstNumber) + code;
}

RoomNameParts readRoomName(const QString& name) {
    const qsizetype separator = findSeparator(name);
    // The player count and the fee digit must both be there; the code may be empty.
    if (separator < 0 || separator + 2 >= name.size())
        return {};

    RoomNameParts parts;
    if (name[separator] == afterRegionName)
        parts.region = name.left(separator);
    else if (const auto number = parseInt(name.left(separator)); number && *number >= firstNumber)
        parts.regionIndex = *number - firstNumber;
    parts.players = playerCountOf(name[separator + 1]);
    // Seven fees written from 2 end at 8, so the fee stays a single digit.
    constexpr int lastFeeDigit = firstNumber + static_cast<int>(friendsFees.size()) - 1;
    if (const auto digit = digitWithin(name[separator + 2], firstNumber, lastFeeDigit))
        parts.fee = friendsFees[*digit - firstNumber];
    return parts;
}

QString localRoomCode(int playerId, Random& random) {
    constexpr std::string_view alphabet = "abcdefghijkmnpqrstuvwxyz"; // "l" and "o" look like digits.
    constexpr int secretLetters = 6;
    QString code = QString::number(playerId >= 1 ? playerId : random.range(123, 123'456'789));
    for (int letter = 0; letter < secretLetters; ++letter)
        code += QLatin1Char(random.pick(alphabet));
    return code;
}
