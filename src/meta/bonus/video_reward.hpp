#pragma once

#include "engine/scene/behaviour.hpp"

/// The menu's two reward popups: for a free-coins video, and for liking the game's page.
class VideoReward : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, txtreward)
    SCENE_REF(QQuickItem, txtreward_FBLike)

public:
    /// Null outside the menu.
    static VideoReward* SharedInstance() { return World::current().find<VideoReward>(); }

    void ShowRewardMsg(const QString& rewardMsg);
    void ShowFBlikeRewardMsg(const QString& rewardMsg);
    /// Pays nothing: the coins came when the video ended.
    Q_INVOKABLE void ClaimedReward();
    /// Opens the page and claims the reward. Offline, the popup stays.
    Q_INVOKABLE void likePage();
    /// Pays the first time only.
    void Fblike_ClaimedReward();
};
