/*
 * Reads and updates the stored row of an existing account. The updating handlers get the account
 * from tokens_.authorise before they write, and use the id it returns in their WHERE clause.
 * Reading goes through publicProfile, which serves both details here and the answer to a login.
 */
#include "server/accounts/accounts.hpp"
#include "server/accounts/rest.hpp"
#include "shared/rest_words.hpp"

namespace server {

// The details route returns this for any id in a request, without a token, so a field added here
// can be read by every caller. Private fields belong in welcome.
Json Accounts::publicProfile(int account) const {
    enum Column { Name, Country, Wins, Losses, Level, Picture, SocialId, Dice, IsBlocked };
    const auto row =
        database_.run("SELECT name, country, wins, losses, level, picture, social_id, dice, is_blocked"
                      " FROM accounts WHERE id = ?",
                      {account});
    if (!row)
        throw noUserFound();
    return {{rest::key::userId, account},
            {rest::key::userName, row->at(Name)},
            {rest::key::countryName, row->at(Country)},
            {rest::key::wins, row->number(Wins)},
            {rest::key::losses, row->number(Losses)},
            {rest::key::level, row->number(Level)},
            {rest::key::picture, row->at(Picture)},
            {rest::key::emailId, row->at(SocialId)},
            {rest::key::dice, row->number(Dice)},
            {rest::key::isBlocked, row->number(IsBlocked) != 0}};
}

Response Accounts::details(const Request& request) const {
    // SQLite's sequence keeps the highest id given out, even after rows are deleted. With a
    // sequence of 50 and a last_account of 20 in losses, id 30 goes on to the profile, while 60
    // and 15 are answered with wasLost.
    const int account = Body(request).integer(rest::key::userId);
    // An id that this database never gave out was not deleted by the operator, so its player may start anew.
    if (!database_.run("SELECT 1 FROM sqlite_sequence WHERE name = 'accounts' AND ?1 <= seq"
                       " AND NOT EXISTS (SELECT 1 FROM losses WHERE ?1 <= last_account)",
                       {account}))
        return Response::json({{rest::key::status, false},
                               {rest::key::message, noUserFound().what()},
                               {rest::key::wasLost, true}});
    // An id that was given out but has no row any more throws noUserFound here, without wasLost,
    // which tells a deleted account from a lost one.
    return success({{rest::key::user, publicProfile(account)}});
}

Response Accounts::updateProfile(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    const Body skins = body.object(rest::key::skins);
    // nullif turns an empty text into NULL and coalesce then keeps the stored value, so an empty
    // name or picture changes nothing. Country and phone have no such guard: an empty text clears
    // them.
    database_.run("UPDATE accounts SET name = coalesce(nullif(?, ''), name), country = ?, phone = ?,"
                  " picture = coalesce(nullif(?, ''), picture), dice = ?, owned_dice = ? WHERE id = ?",
                  {body.text(rest::key::userName), body.text(rest::key::countryName),
                   body.text(rest::key::phoneNumber), body.text(rest::key::picture),
                   skins.integer(rest::key::dice), skins.text(rest::key::ownedDice), account});
    return success();
}

Response Accounts::updateTotals(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    const bool hasSpun = body.text(rest::key::updateSpinWheel) == "true";
    // The totals are absolute, not increments: 500 coins sent twice leave 500, so a repeated
    // request does no harm to them.
    database_.run("UPDATE accounts SET coins = ?, wins = ?, losses = ?, level = ? WHERE id = ?",
                  {body.integer(rest::key::coins), body.integer(rest::key::wins),
                   body.integer(rest::key::losses), body.integer(rest::key::level), account});
    if (hasSpun)
        startSpinCoolDown(account);
    return success();
}

Response Accounts::savePushToken(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    // The row holds a single token, so saving one from a second device replaces that of the first.
    database_.run("UPDATE accounts SET push_token = ?, platform = ? WHERE id = ?",
                  {body.text(rest::key::deviceToken), body.text(rest::key::platform), account});
    return success();
}

} // namespace server
