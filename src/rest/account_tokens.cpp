/*
 * Holds the tokens as one JSON object, read from the data folder at construction and written back
 * whole after a change. Its keys join the account id with the server's origin, so a token is not
 * found for another server.
 */
#include "rest/account_tokens.hpp"

#include "engine/files.hpp"
#include "engine/stored_json.hpp"
#include "engine/world.hpp"

#include <QUrl>

namespace {

// Leaves scheme, host and port: two paths on one server are alike, two ports are not.
QString originOf(const QString& address) {
    return QUrl(address).toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                  QUrl::RemoveFragment);
}

bool isWellFormed(const QString& token) {
    constexpr int maxLength = 512;
    return !token.isEmpty() && token.size() <= maxLength &&
           std::ranges::all_of(token, [](QChar c) { return c > u' ' && c <= u'~'; });
}

} // namespace

// `path_` has to be declared before `tokens_`, which is read through it.
AccountTokens::AccountTokens()
    : path_(World::current().options().dataFolder + "/tokens.json"),
      homeServer_(originOf(World::current().options().serverUrl)),
      tokens_(readStoredJson(path_, Json::value_t::object)) {}

// Account 7 is "7" at home, and "7@" plus the origin elsewhere.
std::string AccountTokens::keyOf(const QString& url, int accountId) const {
    // The profile's own server goes unnamed: the built-in one has another port on every run.
    return (QString::number(accountId) + (isHome(url) ? "" : '@' + originOf(url))).toStdString();
}

bool AccountTokens::isHome(const QString& url) const {
    return originOf(url) == homeServer_;
}

QString AccountTokens::find(const QString& url, int accountId) const {
    // Checked on reading too, so a malformed entry in the file counts as none.
    const QString token = asText(member(tokens_, keyOf(url, accountId))).value_or(QString());
    return isWellFormed(token) ? token : QString();
}

void AccountTokens::keep(const QString& url, int accountId, const QString& token) {
    if (!isWellFormed(token))
        return;
    tokens_[keyOf(url, accountId)] = token;
    save();
}

void AccountTokens::forget(const QString& url, int accountId) {
    if (tokens_.erase(keyOf(url, accountId)) > 0)
        save();
}

void AccountTokens::save() const {
    writeFileAtomically(path_, writeJson(tokens_), FileAccess::OwnerOnly);
}
