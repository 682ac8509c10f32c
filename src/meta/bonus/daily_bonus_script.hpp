#pragma once

class DailyBonusScript {
public:
    static DailyBonusScript* instance() { return nullptr; }

    void InstantiateDailyBonus() {}
    void claimDailyBonus() {}
};
