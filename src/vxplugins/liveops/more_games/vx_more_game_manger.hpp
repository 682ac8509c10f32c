#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/liveops/more_games/struct_game_info.hpp"

namespace VXMoreGames {

enum class MOREGAMES_THUMBNAIL_LOGIC { RANDOM, STATIC };

struct VXMoreGameConfig {
    MOREGAMES_THUMBNAIL_LOGIC m_ThumbnailLogic = MOREGAMES_THUMBNAIL_LOGIC::RANDOM;
    /// The carousel opens by itself at every such launch; 0 is never.
    int m_MoreGameOnLaunchSessionCnt = 0;

    JSON_RECORD(m_ThumbnailLogic, m_MoreGameOnLaunchSessionCnt)
};

/// Turns the news feeds named "MR_…" into promoted games, picks the one for the menu's button, and opens and
/// closes their carousel.
class VXMoreGameManger : public Behaviour {
    Q_OBJECT

public:
    /// Made on first use, and asks for the feeds a frame later: so the first question finds it not ready.
    static VXMoreGameManger* Instance();
    /// Whether the carousel shows.
    static bool isOpen();
    /// Takes the carousel out of sight at once; it finishes closing by itself.
    static void hide();

    /// Whether there are games and all their pictures are here. Asking fetches those that are missing.
    bool bIsMoreGameInitilized();
    /// Chooses the game that the carousel will open at, and gives the sprite of its icon.
    QString GetMoreGamePreviewImage();
    void ShowMoreGames();
    /// Counts the launch, once a run, and opens the carousel at every n-th.
    void ShowMoreGamesOnLaunch();
    /// With `STATIC`, moves the choice on past that game. It never wraps: after the last it stays on the
    /// first.
    void SetMoreGameShown(int index);
    /// The last step of closing: frees the banners and the panel.
    void DestroyCanvas();
    void Reinitialise();
    /// What to keep out of sight while the carousel is up.
    void SetGUICamera(QQuickItem* camera) { m_ObjUICamera = camera; }
    void showGUICamera(bool shows);

    const std::vector<StructGameInfo>& GameInfoList() const { return games_; }

    Event<> OnInitilise;
    Event<> OnMoreGameClose;
    int CurrentSelMoreGameIndex = 0;

private:
    void onStart() override;
    void ReadConfigFile();
    void takeFeeds(const VXPlugins::NewsFeedPlugin::NewsFeeds& feeds);
    int gameCount() const { return static_cast<int>(games_.size()); }

    VXMoreGameConfig m_MoreGameConfig;
    std::vector<StructGameInfo> games_;
    QPointer<QQuickItem> m_ObjMoreGames;
    QPointer<QQuickItem> m_ObjUICamera;
    bool bOnceOnLaunch = false;
};

} // namespace VXMoreGames
