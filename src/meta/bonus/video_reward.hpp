#pragma once

#include <QString>

class VideoReward {
public:
    static VideoReward* SharedInstance() { return nullptr; }

    void ClaimedReward() {}
    void ShowRewardMsg(const QString& /*rewardMsg*/) {}
};
