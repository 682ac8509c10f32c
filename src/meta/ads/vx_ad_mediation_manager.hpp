#pragma once

class VXAdMediationManager {
public:
    static void Initialize(double /*currentAge*/) {}
};
