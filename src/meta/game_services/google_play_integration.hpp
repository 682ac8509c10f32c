#pragma once

#include "engine/world.hpp"

class GooglePlayIntegration {
public:
    static GooglePlayIntegration* SharedInstance() {
        return &World::current().local<GooglePlayIntegration>();
    }

    bool isValidorNot() const { return false; }
    void login() {}
    void logout() {}
    void submitScoreComputer(int /*score*/) {}
    void submitScoreMultiplayer(int /*score*/) {}
    void showAchievements() {}
    void showLeaderboardComputer() {}
};
