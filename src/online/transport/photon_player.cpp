/*
 * Turns player profiles into JSON and back, in one form for the room's properties and another for
 * the game server's user object. Each form is a table that pairs keys with members of the profile,
 * and `writeProfile` and `readProfile` walk whichever table they are given. Reading takes each
 * value as text and converts it by the type of the field. For a player in a room,
 * `publishedDetails` then replaces the fields that say who the player is with what the room
 * reports.
 */
#include "online/transport/photon_player.hpp"

#include "engine/parse.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/messages/wire_words.hpp"
#include "shared/rest_words.hpp"

#include <variant>

namespace {

using Profile = PhotonPlayerDetails;

// The variant holds which of the three types the member has, and visiting it picks the matching
// `assignText`. A field of another type needs a further alternative here and its own overload
// there.
struct ProfileField {
    const char* key;
    std::variant<int Profile::*, bool Profile::*, QString Profile::*> field;
};

using ProfileForm = std::initializer_list<ProfileField>;

// An initializer list does not own its entries, but the array behind one at namespace scope lives
// as long as the list, so the functions below can take the form by value.
const ProfileForm propertyForm{{"id", &Profile::id},
                               {"actorNumber", &Profile::actorNumber},
                               {"userName", &Profile::userName},
                               {"countryName", &Profile::countryName},
                               {"userLevel", &Profile::userLevel},
                               {"userProfileUrl", &Profile::userProfileUrl},
                               {"winMatches", &Profile::winMatches},
                               {"loseMatches", &Profile::loseMatches},
                               {"life", &Profile::life},
                               {"emailId", &Profile::emailId},
                               {"isBot", &Profile::isBot},
                               {"isBlocked", &Profile::isBlocked},
                               {"userDice", &Profile::userDice}};

// Covers the same fields as `propertyForm` under the server's keys. A field missing from one of
// the tables would be lost on the way through that form.
const ProfileForm userObjectForm{{rest::key::userId, &Profile::id},
                                 {rest::key::userName, &Profile::userName},
                                 {rest::key::emailId, &Profile::emailId},
                                 {rest::key::level, &Profile::userLevel},
                                 {rest::key::picture, &Profile::userProfileUrl},
                                 {rest::key::countryName, &Profile::countryName},
                                 {rest::key::wins, &Profile::winMatches},
                                 {rest::key::losses, &Profile::loseMatches},
                                 {rest::key::isBlocked, &Profile::isBlocked},
                                 {"isBot", &Profile::isBot},
                                 {"actorNumber", &Profile::actorNumber},
                                 {"life", &Profile::life},
                                 {rest::key::dice, &Profile::userDice}};

// Text that is not a number sets the field to 0 and raises no error: "12" gives 12 and "abc" gives
// 0.
void assignText(int& field, const QString& text) {
    field = parseInt(text).value_or(0);
}

// "True" and "TRUE" count as true; "1" and "yes" do not.
void assignText(bool& field, const QString& text) {
    field = text.compare("true", Qt::CaseInsensitive) == 0;
}

void assignText(QString& field, const QString& text) {
    field = text;
}

Json writeProfile(const Profile& details, ProfileForm form) {
    Json json;
    for (const ProfileField& entry : form)
        std::visit([&](auto field) { json[entry.key] = details.*field; }, entry.field);
    return json;
}

Profile readProfile(const Json& json, ProfileForm form) {
    Profile details;
    for (const ProfileField& entry : form)
        std::visit([&](auto field) { assignText(details.*field, textIn(json, entry.key)); }, entry.field);
    return details;
}

} // namespace

Json toJson(const PhotonPlayerDetails& details) {
    return writeProfile(details, propertyForm);
}

PhotonPlayerDetails playerDetailsFromJson(const Json& json) {
    return readProfile(json, propertyForm);
}

std::vector<PhotonPlayerDetails> playerDetailsList(const Json& text) {
    std::vector<PhotonPlayerDetails> list;
    for (const Json& entry : embeddedJson(text))
        list.push_back(playerDetailsFromJson(entry));
    return list;
}

std::optional<PhotonPlayerDetails> publishedDetails(const RoomPlayer& player) {
    const Json json = embeddedJson(member(player.properties, wire::playerDetails));
    // A player who has published no profile, or something other than an object, yields nothing,
    // which `settleIntoRoom` takes as a reason not to publish it again.
    if (!json.is_object())
        return std::nullopt;
    PhotonPlayerDetails details = playerDetailsFromJson(json);
    // Whatever the profile claims, these three fields come from the room's view of the player, so
    // that nobody can pass for another player or for a bot. A nick of "42" gives the id 42, and
    // one that is not a number gives 0.
    details.id = parseInt(player.nick).value_or(0);
    details.actorNumber = player.actorNumber;
    details.isBot = player.isLocalOnly;
    return details;
}

Json toUserObject(const PhotonPlayerDetails& details) {
    return writeProfile(details, userObjectForm);
}

PhotonPlayerDetails playerDetailsFromUserObject(const Json& user) {
    return readProfile(user, userObjectForm);
}

// The profile goes in as JSON text inside the property and not as a nested object;
// `publishedDetails` unpacks it again.
Json profileProperties(const PhotonPlayerDetails& details) {
    return {{wire::playerDetails, jsonText(toJson(details))}};
}

// Only the successful answer has a user object, so a reader must look at the status first.
QString userDetailsAnswer(const std::optional<PhotonPlayerDetails>& details) {
    if (!details)
        return jsonText({{wire::status, false}, {wire::message, "No Data Found!"}});
    return jsonText(
        {{wire::status, true}, {wire::message, "success"}, {wire::userObject, toUserObject(*details)}});
}
