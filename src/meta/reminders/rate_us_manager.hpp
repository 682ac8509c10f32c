#pragma once

class RateUsManager {
public:
    void IncreaseSessionCount(int /*count*/) {}
};
