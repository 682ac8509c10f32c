#pragma once

#include "engine/scene/behaviour.hpp"

#include <QImage>

class GameServices;

/// The game's side of the game services: sign-in, scores, achievements and the service's own screens. The
/// splash makes it; the first one stays for the run.
class GooglePlayIntegration : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null before the splash.
    static GooglePlayIntegration* SharedInstance() { return World::current().find<GooglePlayIntegration>(); }

    /// Signs in, unless the player has signed out or an earlier attempt was refused.
    void login();
    void logout();
    /// Whether the player is signed in.
    bool isValidorNot() const;

    void submitScoreComputer(int score);
    void submitScoreMultiplayer(int score);
    /// `steps` is in percent.
    void UnlockAchievement(const QString& achievement, double steps);

    // Each signs in first if need be.
    void showLeaderboardComputer();
    void showLeaderboardMultiplayer();
    void showAchievements();

    /// Downloads a picture and keeps its round crop in `playerTexture`.
    Task loadTextre(QString url);
    /// The first `h` times `w` pixels of `source`, transparent outside the circle.
    static QImage CalculateTexture(int h, int w, double r, double cx, double cy, const QImage& source);

    QString username;
    QImage playerTexture;

private:
    void onWake() override;
    void onStart() override { login(); }

    GameServices& service() const;
    void submitScore(int score, const char* leaderboard);
    void signIn(std::function<void(bool)> answered);
    void whenSignedIn(std::function<void()> action);
};
