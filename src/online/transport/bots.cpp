/*
 * Turns a bot's id into a profile from a bundled JSON table, and draws random bots for a seat. The
 * drawn id is negative and built from the actor number, and the row follows from the id by
 * arithmetic alone. The parsed table and the random source both belong to the current `World`.
 */
#include "online/transport/bots.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/world.hpp"
#include "match/rules/levels.hpp"

namespace {

constexpr int idsPerActor = 100;

// An asset that is missing or does not parse leaves a null `Json` here instead of failing.
struct BotsTable {
    Json json = parseJson(readAsset("data/BotsDetails.json").value_or(QByteArray())).value_or(Json());
};

const Json& rowOfBot(int id) {
    constexpr qint64 idsPerRow = 9;
    constexpr qint64 lastRow = 99;
    // Id -250 gives (250 - 100) / 9 = row 16. Ids above -100 clamp to row 0 and those from -991
    // down to row 99; 64 bits keep the negation from overflowing.
    const qint64 row = std::clamp<qint64>((-qint64{id} - idsPerActor) / idsPerRow, 0, lastRow);
    return member(member(World::current().local<BotsTable>().json, "Bots"), std::to_string(row));
}

} // namespace

std::optional<PhotonPlayerDetails> botDetails(int id) {
    enum Column { Name, Icon, Country, Wins, Losses };
    const Json& row = rowOfBot(id);
    if (!row.is_array())
        return std::nullopt;
    // A column without text reads as empty, which counts as 0 wins or losses for the level.
    const auto text = [&](Column column) { return asText(element(row, column)).value_or(QString()); };
    return PhotonPlayerDetails{
        .id = id,
        .userName = text(Name),
        .countryName = text(Country),
        .userLevel = QString::number(levelProgress(text(Wins).toInt(), text(Losses).toInt()).level),
        .userProfileUrl = "user_icon/" + text(Icon),
        .winMatches = text(Wins),
        .loseMatches = text(Losses),
        .isBot = true};
}

PhotonPlayerDetails GetBotPlayerDetails(int actorNumber) {
    constexpr int lives = 3;
    constexpr int diceSkins = 5;
    Random& random = World::current().random();
    // For actor 2 the ids start at -200 and go down. The id is drawn before the dice skin, so
    // swapping the two draws changes which bot a given random sequence yields.
    const int id = -actorNumber * idsPerActor - random.range(0, idsPerActor);
    std::optional<PhotonPlayerDetails> shipped = botDetails(id);
    if (!shipped)
        throw std::logic_error("the shipped table has no bot " + std::to_string(id));
    PhotonPlayerDetails details = std::move(*shipped);
    details.life = lives;
    details.userDice = random.range(0, diceSkins);
    return details;
}
