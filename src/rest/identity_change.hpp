#pragma once

/// A sign-in or sign-out changes the stored profile at once, but the account only when the server has
/// answered. These keep the two together when that answer is a failure, or never comes in this run.
namespace identity {

/// Remembers the profile that the social one is about to replace.
void beginSignIn();
bool isSigningIn();
/// Ends the social session, and brings back the remembered profile if there is one.
void undoSignIn();

/// Ends the social session and forgets its identity. The account stays the social one until `settle`.
void beginSignOut();
bool isSigningOut();

/// The server has opened the account of the social identity, or of the device.
void settle(bool isSocial);

} // namespace identity
