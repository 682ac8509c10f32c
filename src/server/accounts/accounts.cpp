/*
 * Registers the account routes and handles sign-up, login and reset. Each of these three handlers
 * establishes who is asking, by social proof or by stored credentials, and ends in welcome, which
 * builds the user record and issues a token. Failed checks leave as exceptions, so the code behind
 * a check can rely on its having passed.
 */
#include "server/accounts/accounts.hpp"

#include "server/accounts/rest.hpp"
#include "server/store/secrets.hpp"
#include "shared/rest_words.hpp"

namespace server {

void Accounts::addRoutes(Router& router) {
    const auto post = [&](const char* path, auto handler) {
        // The handler is bound to this object's address, so the object must stay in place for as
        // long as the router may call it.
        router.post(restRoot + path, std::bind_front(handler, this));
    };
    post(rest::path::signUp, &Accounts::signUp);
    post(rest::path::logIn, &Accounts::logIn);
    post(rest::path::reset, &Accounts::reset);
    post(rest::path::details, &Accounts::details);
    post(rest::path::updateProfile, &Accounts::updateProfile);
    post(rest::path::updateTotals, &Accounts::updateTotals);
    post(rest::path::savePushToken, &Accounts::savePushToken);
    post(rest::path::dailyReward, &Accounts::dailyReward);
    post(rest::path::wheel, &Accounts::wheel);
}

// A login counts as social if the request carries a Facebook id or if identities_ already knows
// the login. The second test keeps a client from passing as a guest by leaving the id out. A guest
// returns false without proof; a social login must equal the proven id.
bool Accounts::checkSocialProof(const Request& request, const Body& body) const {
    const std::string login = body.requiredText(rest::key::emailId);
    if (body.text(rest::key::facebookId).empty() && !identities_.exists(login))
        return false;
    if (identities_.provenId(request) != login)
        throw Refusal(401, "The proof is another identity's");
    return true;
}

int Accounts::accountOfCredentials(const Request& request, const Body& body) const {
    // The columns are read by position, so this order must match the SELECT list.
    enum Column { Id, PasswordHash, SocialId, IsBlocked };
    const bool isProven = checkSocialProof(request, body);
    const auto row =
        database_.run("SELECT id, password_hash, social_id, is_blocked FROM accounts WHERE login_hash = ?",
                      {digest(body.text(rest::key::emailId))});
    if (!row)
        throw noUserFound();
    // A social account's password is its public id, which must not suffice once the identity is deleted.
    if (!isSameDigest(row->at(PasswordHash), digest(body.requiredText(rest::key::password))) ||
        (!row->at(SocialId).empty() && !isProven))
        throw Refusal(401, "Wrong credentials");
    // Tested after the password, so the block is disclosed only to someone with the right
    // credentials.
    if (row->number(IsBlocked) != 0)
        throw blocked();
    return static_cast<int>(row->number(Id));
}

Response Accounts::signUp(const Request& request) {
    constexpr int referralCodeDigits = 8;
    const Body body(request);
    const bool isSocial = checkSocialProof(request, body);
    const std::string login = body.text(rest::key::emailId);
    // Guests are free, and each may make rooms: without this, one machine could fill the relay.
    const std::string group = countedGroup(request.client);
    // Rounded up, so that a client which waits as told is not early: 1.2 s is reported as 2 s.
    if (const Uptime wait = newAccounts_.waitOf(group, environment_.uptime()); wait > Uptime())
        throw Refusal(429, "Too many new accounts from this address: try again in " +
                               std::to_string(std::chrono::ceil<std::chrono::seconds>(wait).count()) + " s");
    // A conflict gives no row instead of an error. Test and insert are thus one statement, and no
    // second sign-up can slip in between them. The login is stored as a digest, and in plain form
    // only for a proven social id.
    const auto row = database_.run(
        "INSERT INTO accounts (login_hash, password_hash, social_id, name, country, phone, platform,"
        " referral_code, coins) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
        {digest(login), digest(body.requiredText(rest::key::password)), isSocial ? login : std::string(),
         body.requiredText(rest::key::userName), body.text(rest::key::countryName),
         body.text(rest::key::phoneNumber), body.text(rest::key::platform),
         randomDigits(environment_, referralCodeDigits), economy_.startingCoins});
    if (!row)
        throw declined(rest::phrase::alreadyPresent);
    // Counted only once the account exists, so a sign-up declined as already present uses up none
    // of the allowance.
    newAccounts_.take(group, environment_.uptime());
    return welcome(static_cast<int>(row->number(0)), body);
}

Response Accounts::logIn(const Request& request) {
    const Body body(request);
    return welcome(accountOfCredentials(request, body), body);
}

Response Accounts::reset(const Request& request) {
    const Body body(request);
    // Asks for the full credentials again; a token alone does not reset an account.
    const int account = accountOfCredentials(request, body);
    // The cool-down and today's reward stay, or a reset would be a way around them.
    database_.run("UPDATE accounts SET coins = ?, wins = 0, losses = 0, level = 1, dice = 0, owned_dice = ''"
                  " WHERE id = ?",
                  {economy_.startingCoins, account});
    return welcome(account, body);
}

Response Accounts::welcome(int account, const Body& body) {
    enum Column { Phone, Coins, ReferralCode, OwnedDice };
    const auto row =
        database_.run("SELECT phone, coins, referral_code, owned_dice FROM accounts WHERE id = ?", {account});
    if (!row)
        throw noUserFound();
    // Starts from the public fields and adds the private ones. The profile's emailId is the social
    // id, which is empty for a guest, so it is overwritten below with the login from the request.
    Json user = publicProfile(account);
    // Only digests of a guest's login are stored, so these two come from the request.
    user[rest::key::emailId] = body.text(rest::key::emailId);
    user[rest::key::deviceId] = body.text(rest::key::emailId);
    user[rest::key::phoneNumber] = row->at(Phone);
    user[rest::key::coins] = row->number(Coins);
    user[rest::key::referralCode] = row->at(ReferralCode);
    // updateProfile reads the same two keys back from the skins, so the two must change together.
    user[rest::key::skins] =
        toText({{rest::key::dice, user[rest::key::dice]}, {rest::key::ownedDice, row->at(OwnedDice)}});
    return success({{rest::key::user, user}, {rest::key::token, tokens_.issue(account)}});
}

} // namespace server
