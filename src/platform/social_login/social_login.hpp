#pragma once

#include "engine/world.hpp"

#include <QImage>

struct GraphResult {
    QByteArray raw;
    QImage picture; ///< Null unless the answer is one.
    QString error;
};

/// A social network's sign-in. Answers come in a later frame, and not at all when their owner is gone.
class SocialLogin {
public:
    static SocialLogin& current() { return *World::current().service<SocialLogin>(); }

    virtual ~SocialLogin() = default;

    /// Restores an earlier session. `onHideEngine` hears false while the sign-in covers the game, then true.
    virtual void initialise(const QObject* owner, std::function<void()> done,
                            std::function<void(bool isGameShown)> onHideEngine) = 0;
    virtual bool isInitialised() const = 0;
    virtual bool isLoggedIn() const = 0;

    /// `isLoggedIn` tells how it went.
    virtual void logIn(const QObject* owner, std::function<void()> done) = 0;
    virtual void logOut() = 0;
    /// Shows the game server that the session's social id is the player's. Never log it.
    virtual QByteArray identityProof() const = 0;

    /// `path` is "me?fields=..." or "<id>/picture?type=large", with "me" for the player.
    virtual void query(const QString& path, const QObject* owner,
                       std::function<void(const GraphResult&)> done) = 0;
};

/// The path, for `query`, of somebody's public picture.
QString socialPicturePath(const QString& socialId);

/// Null for anything but a picture of a sensible size.
QImage decodeProfilePicture(const QByteArray& bytes);
