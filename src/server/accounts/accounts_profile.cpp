#include "server/accounts/accounts.hpp"
#include "server/accounts/rest.hpp"

namespace server {

Json Accounts::publicProfile(int account) const {
    enum Column { Name, Country, Wins, Losses, Level, Picture, SocialId, Dice, IsBlocked };
    const auto row =
        database_.run("SELECT name, country, wins, losses, level, picture, social_id, dice, is_blocked"
                      " FROM accounts WHERE id = ?",
                      {account});
    if (!row)
        throw noUserFound();
    return {{"userId", account},
            {"userName", row->at(Name)},
            {"countryName", row->at(Country)},
            {"win", row->number(Wins)},
            {"loss", row->number(Losses)},
            {"userLevel", row->number(Level)},
            {"userProfile", row->at(Picture)},
            {"emailId", row->at(SocialId)},
            {"userDice", row->number(Dice)},
            {"isBlocked", row->number(IsBlocked) != 0}};
}

Response Accounts::details(const Request& request) const {
    const int account = Body(request).integer("userId");
    // An id that this database never gave out was not deleted by the operator, so its player may start anew.
    if (!database_.run("SELECT 1 FROM sqlite_sequence WHERE name = 'accounts' AND ?1 <= seq"
                       " AND NOT EXISTS (SELECT 1 FROM losses WHERE ?1 <= last_account)",
                       {account}))
        return Response::json({{"status", false}, {"message", noUserFound().what()}, {"wasLost", true}});
    return success({{"userObject", publicProfile(account)}});
}

Response Accounts::updateProfile(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    const Body skins = body.object("extra_1");
    database_.run("UPDATE accounts SET name = coalesce(nullif(?, ''), name), country = ?, phone = ?,"
                  " picture = coalesce(nullif(?, ''), picture), dice = ?, owned_dice = ? WHERE id = ?",
                  {body.text("userName"), body.text("countryName"), body.text("phoneNumber"),
                   body.text("userProfile"), skins.integer("userDice"), skins.text("ownedDices"), account});
    return success();
}

Response Accounts::updateTotals(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    const bool hasSpun = body.text("updateSpinWheel") == "true";
    database_.run("UPDATE accounts SET coins = ?, wins = ?, losses = ?, level = ? WHERE id = ?",
                  {body.integer("gamePoints"), body.integer("win"), body.integer("loss"),
                   body.integer("userLevel"), account});
    if (hasSpun)
        startSpinCoolDown(account);
    return success();
}

Response Accounts::savePushToken(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    database_.run("UPDATE accounts SET push_token = ?, platform = ? WHERE id = ?",
                  {body.text("deviceToken"), body.text("platform"), account});
    return success();
}

} // namespace server
