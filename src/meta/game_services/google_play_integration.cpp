/*
 * Connects the game to the platform's game services through one object that survives scene loads.
 * It signs in by itself at the start unless a stored preference forbids that, while the
 * leaderboard and achievement screens sign in on demand and then open. Scores are sent only when
 * the player is online and signed in. It also downloads a picture and cuts a circle out of it.
 */
#include "meta/game_services/google_play_integration.hpp"

#include "app_state/pref_keys.hpp"
#include "engine/net/http.hpp"
#include "meta/menu_popups.hpp"
#include "meta/meta_host.hpp"
#include "platform/game_services/game_services.hpp"
#include "texts/game_services.hpp"
#include "vxplugins/core/native/android_util.hpp"

namespace {

constexpr auto computerLeaderboard = "computer";
constexpr auto onlineLeaderboard = "online";

} // namespace

void GooglePlayIntegration::onWake() {
    // The lookup finds the earlier object, so a later copy removes itself before it touches any
    // preference.
    if (SharedInstance() != this) {
        setEnabled(false);
        return destroy();
    }
    surviveSceneLoads();
    // Only a missing preference is set, so an earlier sign-out still holds after a restart.
    if (!prefs().has(pref::forcecancel))
        prefs().setInt(pref::forcecancel, 0);
}

GameServices& GooglePlayIntegration::service() const {
    return *world().service<GameServices>();
}

bool GooglePlayIntegration::isValidorNot() const {
    return service().isAuthenticated();
}

// Calls `answered` on success and on failure. On success the user name is already stored by then.
void GooglePlayIntegration::signIn(std::function<void(bool)> answered) {
    service().authenticate([this, answered](bool isSignedIn) {
        if (isSignedIn)
            username = service().userName();
        if (isSignedIn)
            MetaHost::get().showSignOutButton();
        answered(isSignedIn);
    });
}

void GooglePlayIntegration::login() {
    if (isNetworkUp() && prefs().getInt(pref::forcecancel) == 0 && !isValidorNot())
        signIn([](bool isSignedIn) {
            // A refusal while online blocks automatic sign-in from then on. A failure while
            // offline does not, so the next start tries again.
            if (!isSignedIn && isNetworkUp())
                prefs().setInt(pref::forcecancel, 1);
        });
}

void GooglePlayIntegration::logout() {
    if (!isNetworkUp() || !isValidorNot())
        return;
    VXPlugins::Utilities::AndroidUtil::ShowToast(localised(textkey::servicesSignedOut));
    // Without this, `login` would sign the player back in at the next start.
    prefs().setInt(pref::forcecancel, 1);
    service().signOut();
}

void GooglePlayIntegration::submitScore(int score, const char* leaderboard) {
    if (isNetworkUp() && isValidorNot())
        service().reportScore(score, leaderboard);
}

void GooglePlayIntegration::submitScoreComputer(int score) {
    submitScore(score, computerLeaderboard);
}

void GooglePlayIntegration::submitScoreMultiplayer(int score) {
    submitScore(score, onlineLeaderboard);
}

void GooglePlayIntegration::UnlockAchievement(const QString& achievement, double steps) {
    service().reportProgress(achievement, steps);
}

// Runs the action at once when signed in, or after a successful sign-in. Offline or refused, the
// action is dropped. The stored preference is not consulted here, since the player asked for the
// screen.
void GooglePlayIntegration::whenSignedIn(std::function<void()> action) {
    if (!isNetworkUp())
        return;
    if (isValidorNot())
        return action();
    signIn([action](bool isSignedIn) {
        if (isSignedIn)
            action();
    });
}

void GooglePlayIntegration::showLeaderboardComputer() {
    whenSignedIn([this] { service().showLeaderboards({}); });
}

void GooglePlayIntegration::showLeaderboardMultiplayer() {
    whenSignedIn([this] { service().showLeaderboards(onlineLeaderboard); });
}

void GooglePlayIntegration::showAchievements() {
    whenSignedIn([this] { service().showAchievements(); });
}

Task GooglePlayIntegration::loadTextre(QString url) {
    const HttpRequest request{.url = url};
    const HttpResponse response = co_await fetch(request);
    playerTexture = CalculateTexture(96, 96, 47.5, 45, 47.3, QImage::fromData(response.body));
}

QImage GooglePlayIntegration::CalculateTexture(int h, int w, double r, double cx, double cy,
                                               const QImage& source) {
    QImage crop(w, h, QImage::Format_ARGB32);
    crop.fill(Qt::transparent);
    // The smaller pixel count bounds the loop. Data that is no image gives a width of zero and no
    // passes, so nothing divides by zero and the crop stays transparent.
    for (int i = 0; i < std::min(h * w, source.width() * source.height()); ++i) {
        const int row = i / w;
        const int column = i % w;
        // With the values from `loadTextre`, the corner pixel lies about 65 from the centre,
        // beyond the radius of 47.5, and stays transparent.
        if (std::hypot(row - cy, column - cx) <= r)
            crop.setPixel(column, row, source.pixel(i % source.width(), i / source.width()));
    }
    return crop;
}
