#pragma once

#include <functional>
#include <optional>

namespace AgeGate {

/// The player's age and the legal age, in whole years.
class AgeGateManager {
public:
    /// Below every legal age.
    static constexpr double unknownAge = -1;

    static double Age();
    static void setAge(double age);
    static double LegalAge();
    static void setLegalAge(double legalAge);
    static bool isMinor() { return Age() == unknownAge || Age() < LegalAge(); }

    /// The game variable "Legal_Age", when it is an integer.
    static std::optional<int> remoteLegalAge();
    static void adoptRemoteLegalAge();

    /// Whether the player is an adult for whom the ad network that wants the optional permissions may run.
    static bool mayAskPermissions();
    static void askPermissions(std::function<void(bool)> answered);
    static bool wasPermissionAsked();

private:
    bool ispermissionShow = false;
};

} // namespace AgeGate
