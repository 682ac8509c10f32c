/*
 * Signs players in by name and passphrase, and serves their profiles and pictures. `answerAtOnce`
 * can refuse a sign-in from memory alone; `signIn` checks the wait itself, compares the slow
 * digest and hands out a new proof, which later requests show to `provenId`. The `proofs` table is
 * the authority, while `heldProofs_` mirrors the start of its digests. That mirror and the failure
 * counts are shared between threads, each under its own mutex.
 */
#include "server/accounts/identities.hpp"

#include "server/accounts/held_secrets.hpp"
#include "server/address.hpp"
#include "server/store/secrets.hpp"
#include "shared/rest_words.hpp"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

const std::string identityRoot = rest::identity::root;
const std::string pictureSuffix = "/picture";
constexpr std::size_t maxNameSize = 64;
constexpr std::size_t maxPassphraseSize = 256;
constexpr int socialIdDigits = 18;

/// The first 64 bits of a digest as `digest` writes it and the table stores it.
std::uint64_t shortDigest(std::string_view hexDigest) {
    // Two hex digits to a byte make 16; a shorter text gives the value of the digits it has.
    constexpr std::size_t hexDigits = 2 * sizeof(std::uint64_t);
    std::uint64_t bits = 0;
    std::from_chars(hexDigest.data(), hexDigest.data() + std::min(hexDigest.size(), hexDigits), bits, 16);
    return bits;
}

} // namespace

Identities::Identities(Database& database, Environment& environment, int passphraseCost, const Limits& limits)
    : database_(database), environment_(environment), passphraseCost_(passphraseCost),
      proofsPerIdentity_(limits.proofsPerIdentity),
      wrongByKey_(limits.passphraseTries, std::chrono::seconds(limits.passphraseWaitSeconds)),
      wrongByName_(limits.passphraseTriesPerName, std::chrono::seconds(limits.passphraseWaitSeconds)) {
    // Read once here; from then on `signIn` keeps the set in step with the rows it inserts and
    // ages out.
    for (const Database::Row& row : database_.rows("SELECT hash FROM proofs"))
        heldProofs_.insert(shortDigest(row.front()));
}

void Identities::addRoutes(Router& router) {
    router.post(identityRoot + rest::identity::signIn, std::bind_front(&Identities::signIn, this),
                Lane::Slow);
    router.get(identityRoot + rest::identity::me, std::bind_front(&Identities::profile, this));
    router.get(identityRoot + "*", std::bind_front(&Identities::picture, this));
}

bool Identities::exists(std::string_view id) const {
    return database_.run("SELECT 1 FROM identities WHERE id = ?", {id}).has_value();
}

std::string Identities::provenId(const Request& request) const {
    const auto row = database_.run("SELECT identity FROM proofs WHERE hash = ?",
                                   {digest(request.header(rest::header::identityProof))});
    if (!row)
        throw Refusal(401, "Sign in first");
    return row->front();
}

Identities::Attempt Identities::attemptOf(const Request& request, std::string_view name, bool hasProof) {
    Attempt attempt{.name = std::string(name), .hasProof = hasProof};
    std::ranges::transform(attempt.name, attempt.name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    // The word "proof" keeps the two kinds of key apart: "Ann" counts under "ann", a newline and
    // either "proof" with the digest or the /48 group.
    attempt.key = attempt.name + (hasProof ? "\nproof " + digest(request.header(rest::header::identityProof))
                                           : "\n" + groupsAtEachWidth(countedGroup(request.client))[slash48]);
    return attempt;
}

bool Identities::mayBeHeldProof(std::string_view text) const {
    if (!canBeSecret(text))
        return false;
    // The digest is taken before the lock, so that other threads wait for no more than the
    // look-up.
    const std::uint64_t bits = shortDigest(digest(text));
    const std::scoped_lock lock(heldProofsMutex_);
    return heldProofs_.contains(bits);
}

Uptime Identities::waitOf(const Attempt& attempt) const {
    const Uptime now = environment_.uptime();
    const std::scoped_lock lock(wrongPassphrasesMutex_);
    Uptime wait = wrongByKey_.waitOf(attempt.key, now);
    // A sign-in with a proof neither waits for the name's failures nor, in `signIn`, adds to them.
    if (!attempt.hasProof && wrongByKey_.hasUsedFreeFailures(attempt.key, now))
        wait = std::max(wait, wrongByName_.waitOf(attempt.name, now));
    return wait;
}

namespace {

Refusal tooManyWrongPassphrases(Uptime wait) {
    // Rounded up, so that a wait of 200 ms is shown as 1 s and not as 0.
    return Refusal(429, "Too many wrong passphrases: try again in " +
                            std::to_string(std::chrono::ceil<std::chrono::seconds>(wait).count()) + " s");
}

} // namespace

std::optional<Response> Identities::answerAtOnce(const Request& request) const {
    // Only a proof that may be held is worth a look-up, which waits on the lane; any other is none.
    if (request.method != "POST" || request.path() != identityRoot + rest::identity::signIn ||
        mayBeHeldProof(request.header(rest::header::identityProof)))
        return std::nullopt;
    try {
        const Body body(request);
        // Past the test above, the header counts as no proof, hence `false` and a key by address.
        if (const Uptime wait =
                waitOf(attemptOf(request, body.requiredText(rest::identity::key::name, maxNameSize), false));
            wait > Uptime()) {
            const Refusal refusal = tooManyWrongPassphrases(wait);
            return Response::failure(refusal.status, refusal.what());
        }
    } catch (const Refusal&) {
        // Its own answer says what is wrong with it.
    }
    return std::nullopt;
}

Response Identities::signIn(const Request& request) {
    // In the order of the SELECT below. A row from the INSERT has just `Id` and `Name`, the two
    // that are read after both branches.
    enum Column { Id, Name, Salt, Cost, Hash };
    const Body body(request);
    const std::string name = body.requiredText(rest::identity::key::name, maxNameSize);
    const std::string passphrase = body.requiredText(rest::identity::key::passphrase, maxPassphraseSize);
    Attempt attempt = attemptOf(request, name, false);
    if (const std::string_view proof = request.header(rest::header::identityProof); canBeSecret(proof)) {
        const auto proven = database_.run(
            "SELECT name FROM identities WHERE id = (SELECT identity FROM proofs WHERE hash = ?)",
            {digest(proof)});
        // A proof counts for the identity it belongs to and no other: Ann's proof sent with the
        // name "Bob" leaves the attempt keyed by address.
        if (proven && attemptOf(request, proven->front(), true).name == attempt.name)
            attempt = attemptOf(request, name, true);
    }
    // Comes before any hashing, so that a sign-in that must wait costs no slow digest.
    if (const Uptime wait = waitOf(attempt); wait > Uptime())
        throw tooManyWrongPassphrases(wait);

    auto row =
        database_.run("SELECT id, name, salt, cost, passphrase_hash FROM identities WHERE name = ?", {name});
    // An unknown name is registered with the passphrase it came with, so a first sign-in creates
    // the identity.
    if (!row) {
        const std::string salt = newSecret(environment_);
        row = database_.run("INSERT INTO identities VALUES (?, ?, ?, ?, ?) RETURNING id, name",
                            {randomDigits(environment_, socialIdDigits), name, salt, passphraseCost_,
                             slowDigest(passphrase, salt, passphraseCost_)});
        if (!row)
            throw std::runtime_error("the new identity was not returned");
    } else if (!isSameDigest(row->at(Hash),
                             slowDigest(passphrase, row->at(Salt), static_cast<int>(row->number(Cost))))) {
        // The slow digest is finished by now, so the lock is held briefly. That digest used the
        // row's own salt and cost, which keeps older identities valid when `passphraseCost_`
        // changes.
        const std::scoped_lock lock(wrongPassphrasesMutex_);
        wrongByKey_.failed(attempt.key, environment_.uptime());
        if (!attempt.hasProof)
            wrongByName_.failed(attempt.name, environment_.uptime());
        throw Refusal(401, "Wrong passphrase");
    }
    {
        const std::scoped_lock lock(wrongPassphrasesMutex_);
        wrongByKey_.succeeded(attempt.key);
    }
    const HeldSecrets proofs{
        .insert = "INSERT INTO proofs (hash, identity, serial) SELECT ?1, ?2, coalesce(max(serial), 0) + 1"
                  " FROM proofs WHERE identity = ?2 RETURNING serial",
        .ageOut = "DELETE FROM proofs WHERE identity = ? AND serial <= ? RETURNING hash",
        .kept = proofsPerIdentity_};
    const IssuedSecret proof = issueSecret(database_, environment_, proofs, row->at(Id));
    {
        // The set learns of the proof before the client does, so the client's next sign-in finds
        // it held.
        const std::scoped_lock lock(heldProofsMutex_);
        heldProofs_.insert(shortDigest(proof.digest));
        // Erased by iterator, which takes out one entry; erasing by value would also drop another
        // proof that shares the same 64 bits.
        for (const std::string& agedOut : proof.agedOut)
            if (const auto held = heldProofs_.find(shortDigest(agedOut)); held != heldProofs_.end())
                heldProofs_.erase(held);
    }
    return Response::json({{"id", row->at(Id)},
                           {rest::identity::key::name, row->at(Name)},
                           {rest::identity::key::proof, proof.secret}});
}

Response Identities::profile(const Request& request) const {
    const std::string id = provenId(request);
    const auto row = database_.run("SELECT name FROM identities WHERE id = ?", {id});
    // Its proof was there a moment ago: the identity has been deleted since, and the proof with it.
    if (!row)
        throw Refusal(401, "Sign in first");
    Json answer{{"id", id}, {rest::identity::key::name, row->front()}};
    answer["picture"]["data"]["url"] = request.origin() + identityRoot + id + pictureSuffix + "?type=large";
    return Response::json(answer);
}

Response Identities::picture(const Request& request) const {
    // The route matches on `identityRoot`, so the path is at least that long. For
    // "/identity/123/picture" this leaves "123/picture".
    const std::string_view rest = request.path().substr(identityRoot.size());
    if (!rest.ends_with(pictureSuffix))
        throw Refusal(404, "Not found");
    std::string id = percentDecoded(rest.substr(0, rest.size() - pictureSuffix.size()));
    // The local `rest` does not hide the namespace here, as a name before `::` is looked up among
    // namespaces and types.
    if (id == rest::identity::me)
        id = provenId(request);
    // Checked before drawing, so that made-up ids take no place among the kept portraits.
    if (!exists(id))
        throw Refusal(404, "No such identity");
    return Response::of("image/png", portraits_.of(id));
}

} // namespace server
