#pragma once

#include "engine/time/task.hpp"
#include "platform/social_login/social_login.hpp"

/// Signs in at the identity endpoint of the game's own server, and keeps the session in an owner-only file.
class DesktopSocialLogin final : public SocialLogin {
public:
    explicit DesktopSocialLogin(World& world) : world_(world), tasks_(world) {}

    void initialise(const QObject* owner, std::function<void()> done,
                    std::function<void(bool)> onHideEngine) override;
    bool isInitialised() const override { return isInitialised_; }
    bool isLoggedIn() const override { return !proof_.isEmpty(); }
    void logIn(const QObject* owner, std::function<void()> done) override;
    void logOut() override;
    QByteArray identityProof() const override { return proof_; }
    void query(const QString& path, const QObject* owner,
               std::function<void(const GraphResult&)> done) override;

private:
    QString sessionFile() const { return world_.options().dataFolder + "/social_session"; }
    Task ask(QString path, QPointer<const QObject> owner, std::function<void(const GraphResult&)> done);

    World& world_;
    TaskRunner tasks_;
    std::function<void(bool)> onHideEngine_ = [](bool) {};
    QByteArray proof_;
    /// The proof before the last sign-out, for the next sign-in only. A signed-out device keeps it in memory
    /// and nowhere else.
    QByteArray earlierProof_;
    bool isInitialised_ = false;
};
