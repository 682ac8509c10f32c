#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/liveops/more_games/struct_game_info.hpp"

namespace VXMoreGames {

enum class MOREGAMES_ORIENTATION { LANDSCAPE, POTRIATE };
enum class MOREGAMES_THUMBNAIL_LOGIC { RANDOM, STATIC };

struct VXMoreGameConfig {
    /// Writes "MoreGameConfig.txt" into the folder that the shipped files come from. Only in the editor.
    bool SaveJson(const QString& authoringFolder) const;

    MOREGAMES_THUMBNAIL_LOGIC m_ThumbnailLogic = MOREGAMES_THUMBNAIL_LOGIC::RANDOM;
    /// The carousel opens by itself at every such launch; 0 is never.
    int m_MoreGameOnLaunchSessionCnt = 0;

    JSON_RECORD(m_ThumbnailLogic, m_MoreGameOnLaunchSessionCnt)
};

struct GameInfoSo {
    /// Writes "MoreGameInfo.txt" there. Only in the editor.
    bool SaveJson(const QString& authoringFolder) const;

    std::vector<StructGameInfo> GameInfoList;

    JSON_RECORD(GameInfoList)
};

/// Turns the news feeds named "MR_…" into promoted games, picks the one for the menu's button, and opens and
/// closes their carousel.
class VXMoreGameManger : public Behaviour {
    Q_OBJECT

public:
    /// Made on first use, and asks for the feeds a frame later: so the first question finds it not ready.
    static VXMoreGameManger* Instance();
    /// Only a game that is held sideways needs to call this.
    static void Initialize(MOREGAMES_ORIENTATION mode) { Instance()->m_MoreGamesOrientation = mode; }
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
    /// The launches since the carousel last opened by itself.
    static int LaunchCnt();
    static void setLaunchCnt(int count);
    /// The game that `STATIC` offers next.
    int CurrentMoreGameIndex() const;
    /// With `STATIC`, moves the choice on past that game. It never wraps: after the last it stays on the
    /// first.
    void SetMoreGameShown(int index);
    /// The last step of closing: frees the banners and the panel.
    void DestroyCanvas();
    void Reinitialise();
    /// What to keep out of sight while the carousel is up.
    void SetGUICamera(QQuickItem* camera) { m_ObjUICamera = camera; }
    void showGUICamera(bool shows);

    const std::vector<StructGameInfo>& GameInfoList() const { return m_MoreGameInfo.GameInfoList; }

    Event<> OnInitilise;
    Event<> OnMoreGameClose;
    int CurrentSelMoreGameIndex = 0;

private:
    void onStart() override;
    void ReadConfigFile();
    void takeFeeds(const VXPlugins::NewsFeedPlugin::NewsFeeds& feeds);
    int gameCount() const { return static_cast<int>(GameInfoList().size()); }

    MOREGAMES_ORIENTATION m_MoreGamesOrientation = MOREGAMES_ORIENTATION::POTRIATE;
    VXMoreGameConfig m_MoreGameConfig;
    GameInfoSo m_MoreGameInfo;
    QPointer<QQuickItem> m_ObjMoreGames;
    QPointer<QQuickItem> m_ObjUICamera;
    bool bOnceOnLaunch = false;
};

} // namespace VXMoreGames
