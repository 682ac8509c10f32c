/*
 * Makes a sign-in reversible and a sign-out resumable through two preferences: the profile from
 * before the sign-in, and a mark that the sign-out is not settled. Their presence alone is the
 * state, and `settle` clears what the opened account has made final.
 */
#include "rest/identity_change.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/json.hpp"
#include "platform/social_login/social_login.hpp"

namespace {

constexpr const char* replacedBySignIn[]{pref::fbname, pref::fbemail, pref::facebookProfileUrl, pref::gender};

// Drops the remembered profile, so `undoSignIn` has to restore from it before calling this.
void endSocialSession() {
    SocialLogin::current().logOut();
    appState().isLoginWithFacebook = false;
    prefs().setInt(pref::isLoginWithFacebook, 0);
    prefs().remove(pref::profileBeforeSignIn);
    prefs().save();
}

} // namespace

void identity::beginSignIn() {
    // A second start must not overwrite the remembered profile with the social one.
    if (isSigningIn())
        return;
    Json profile = Json::object();
    // A key without a value is left out, which tells `undoSignIn` to remove it again.
    for (const char* key : replacedBySignIn)
        if (prefs().has(key))
            profile[key] = prefs().getString(key);
    prefs().setString(pref::profileBeforeSignIn, QString::fromUtf8(writeJson(profile)));
}

bool identity::isSigningIn() {
    return prefs().has(pref::profileBeforeSignIn);
}

void identity::undoSignIn() {
    if (const auto profile = parseJson(prefs().getString(pref::profileBeforeSignIn).toUtf8())) {
        for (const char* key : replacedBySignIn) {
            const auto value = asText(member(*profile, key));
            value ? prefs().setString(key, *value) : prefs().remove(key);
        }
        prefs().setInt(pref::ProfilePictureSource, 0);
    }
    endSocialSession();
}

void identity::beginSignOut() {
    // Left in place, these would put the social id and picture on the guest's profile.
    prefs().remove(pref::fbemail);
    prefs().remove(pref::facebookProfileUrl);
    // Without an account there is nothing to resume.
    if (appState().USER_ID > 0)
        prefs().setInt(pref::isSigningOut, 1);
    endSocialSession();
}

bool identity::isSigningOut() {
    return prefs().has(pref::isSigningOut);
}

void identity::settle(bool isSocial) {
    prefs().remove(pref::isSigningOut);
    // A guest's login leaves a pending sign-in's profile alone.
    if (isSocial)
        prefs().remove(pref::profileBeforeSignIn);
}
