/*
 * Keeps the social session as a single proof: `proof_` is empty when signed out, and a file
 * carries it over to the next start. `initialise` reads the file, `logIn` opens the dialog and
 * stores what it returns, and `query` sends the proof along as a header. A 401 answer to the
 * current proof signs out.
 */
#include "platform/social_login/desktop_social_login.hpp"

#include "engine/files.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/scenes.hpp"
#include "platform/social_login/sign_in_form.hpp"
#include "shared/rest_words.hpp"

#include <QFile>
#include <QRegularExpression>

namespace {

/// Empty without a session. The proof goes into a header, so a damaged one must not be used.
QByteArray readProof(const QString& path) {
    const QByteArray proof = readFile(path).value_or(QByteArray()).trimmed();
    // The anchors span the whole text, so not even a trailing line break passes.
    if (QRegularExpression("\\A[0-9a-f]{32}\\z").match(QString::fromLatin1(proof)).hasMatch())
        return proof;
    setAside(path);
    return {};
}

} // namespace

void DesktopSocialLogin::initialise(const QObject* owner, std::function<void()> done,
                                    std::function<void(bool)> onHideEngine) {
    // Only the first call reads the file. Later calls replace the callback and still post `done`.
    if (!std::exchange(isInitialised_, true))
        proof_ = readProof(sessionFile());
    onHideEngine_ = std::move(onHideEngine);
    world_.post(owner, std::move(done));
}

void DesktopSocialLogin::logIn(const QObject* owner, std::function<void()> done) {
    if (isLoggedIn())
        return world_.post(owner, std::move(done));

    QQuickItem* dialog = world_.scenes().instantiate(Scenes::sourceOf("Ludo.Platform", "SignInDialog"),
                                                     world_.scenes().overlay());
    auto* form = dialog->findChild<SignInForm*>();
    form->earlierProof = earlierProof_;
    // The owner is held weakly, as it may be gone before the player finishes.
    form->finished = [this, owner = QPointer(owner), done](const QByteArray& proof) {
        // Empty after a cancel: the player stays signed out, and `earlierProof_` is kept for the
        // next try.
        proof_ = proof;
        if (isLoggedIn())
            earlierProof_.clear();
        if (isLoggedIn())
            writeFileAtomically(sessionFile(), proof_, FileAccess::OwnerOnly);
        // Comes before the check of the owner, so the game is shown again even if the owner is
        // gone.
        onHideEngine_(true);
        if (owner)
            world_.post(owner, done);
    };
    onHideEngine_(false);
}

void DesktopSocialLogin::logOut() {
    // Without this check, a second sign-out would replace the earlier proof with an empty one.
    if (!proof_.isEmpty())
        earlierProof_ = std::exchange(proof_, {});
    QFile::remove(sessionFile());
}

void DesktopSocialLogin::query(const QString& path, const QObject* owner,
                               std::function<void(const GraphResult&)> done) {
    tasks_.start({}, ask(path, owner, std::move(done)));
}

// The parameters are values because the coroutine still uses them after the wait, when a caller's
// references may have ended.
Task DesktopSocialLogin::ask(QString path, QPointer<const QObject> owner,
                             std::function<void(const GraphResult&)> done) {
    constexpr int sessionRefused = 401;
    const QByteArray proof = proof_;
    HttpRequest request{.url = world_.options().serverUrl + rest::identity::root + path};
    if (!proof.isEmpty())
        request.headers.append({rest::header::identityProof, proof});
    const HttpResponse response = co_await fetch(request);
    // The session may have changed during the wait. If the request went out with proof A and B is
    // current now, a 401 says nothing about B, which stays.
    if (response.status == sessionRefused && proof == proof_)
        logOut();
    if (owner && response.failed())
        done({.error = response.error});
    else if (owner)
        done({.raw = response.body, .picture = decodeProfilePicture(response.body)});
}
