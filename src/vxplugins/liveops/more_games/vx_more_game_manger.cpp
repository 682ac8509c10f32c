#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

#include "engine/scene/scenes.hpp"
#include "platform/system/console_log.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/liveops/more_games/more_game_screen.hpp"
#include "vxplugins/liveops/news/news_feed_manager.hpp"

namespace VXMoreGames {

using namespace VXPlugins;

namespace {

constexpr auto CURRENT_MOREGAME_INDEX = "VX_MG_INDEX";
constexpr auto MOREGAME_LAUNCH_COUNT = "VX_MG_LAUCH_CNT";

} // namespace

VXMoreGameManger* VXMoreGameManger::Instance() {
    auto* manager = World::current().find<VXMoreGameManger>();
    return manager ? manager : World::current().create<VXMoreGameManger>();
}

bool VXMoreGameManger::isOpen() {
    return isShowing(Instance()->m_ObjMoreGames);
}

void VXMoreGameManger::hide() {
    if (QQuickItem* panel = Instance()->m_ObjMoreGames) {
        setActive(panel, false);
        panel->findChild<MoreGameScreen*>()->closeSoon();
    }
}

void VXMoreGameManger::onStart() {
    ReadConfigFile();
    if (!PluginsManager::instance())
        return;
    NewsFeedPlugin::NewsFeedManager::GetUpdatedNewsFeedList([this](const auto& feeds) {
        if (feeds && !feeds->empty())
            takeFeeds(*feeds);
    });
}

void VXMoreGameManger::ReadConfigFile() {
    const QString text = PluginsManager::GetFileData("MoreGames/MoreGameConfig.txt");
    m_MoreGameConfig = JsonHelper::DeserializeObject<VXMoreGameConfig>(text).value_or(m_MoreGameConfig);
}

void VXMoreGameManger::takeFeeds(const NewsFeedPlugin::NewsFeeds& feeds) {
    games_.clear();
    for (const auto& feed : feeds) {
        auto game = feed.feedName.startsWith("MR_")
                        ? JsonHelper::DeserializeObject<StructGameInfo>(feed.callOfAction)
                        : std::nullopt;
        if (!game)
            continue;
        consoleLog(">>>>>>>>> VXMoreGameManager NewsFeed feedName >>" + feed.feedName);
        game->feed = feed;
        games_.push_back(*game);
    }
    logMoreGames("----------- News Feed Data -----------------" + QString::number(gameCount()));
    Reinitialise();
    for (const StructGameInfo& game : games_)
        game.log();
    invoke("ReadConfigFile", 1s, [this] { ReadConfigFile(); });
    OnInitilise();
}

void VXMoreGameManger::Reinitialise() {
    for (StructGameInfo& game : games_) {
        game.resolveBanner();
        game.resolveIcon();
    }
}

bool VXMoreGameManger::bIsMoreGameInitilized() {
    for (StructGameInfo& game : games_)
        if (const char* missing = !game.resolveBanner() ? "Banner" : !game.resolveIcon() ? "Icon" : nullptr) {
            logMoreGames(QString("Error - Does not found %1 Image for %2...............!")
                             .arg(missing, game.feed.feedName));
            return false;
        }
    if (!games_.empty())
        logMoreGames("Newsfeed images are downloaded.....!");
    return !games_.empty();
}

QString VXMoreGameManger::GetMoreGamePreviewImage() {
    if (games_.empty())
        return {};
    if (m_MoreGameConfig.m_ThumbnailLogic == MOREGAMES_THUMBNAIL_LOGIC::STATIC) {
        const int pointer = prefs().getInt(CURRENT_MOREGAME_INDEX);
        CurrentSelMoreGameIndex = pointer >= 0 && pointer < gameCount() ? pointer : 0;
    } else {
        CurrentSelMoreGameIndex = world().random().range(0, gameCount());
    }
    consoleLog("VXMoreGamesManger: CurrentSelMoreGameIndex = " + QString::number(CurrentSelMoreGameIndex));
    return games_[CurrentSelMoreGameIndex].m_Icon;
}

void VXMoreGameManger::SetMoreGameShown(int index) {
    if (m_MoreGameConfig.m_ThumbnailLogic == MOREGAMES_THUMBNAIL_LOGIC::STATIC && !games_.empty())
        prefs().setInt(CURRENT_MOREGAME_INDEX,
                       std::min(std::max(prefs().getInt(CURRENT_MOREGAME_INDEX), index), gameCount() - 1) +
                           1);
}

void VXMoreGameManger::ShowMoreGamesOnLaunch() {
    if (std::exchange(bOnceOnLaunch, true))
        return;
    const int launches = prefs().getInt(MOREGAME_LAUNCH_COUNT) + 1;
    const int interval = m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt;
    logMoreGames("LaunchCnt :" + QString::number(launches));
    logMoreGames("m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt : " + QString::number(interval));
    const bool isDue = interval != 0 && launches >= interval;
    prefs().setInt(MOREGAME_LAUNCH_COUNT, isDue ? 0 : launches);
    if (isDue)
        ShowMoreGames();
}

void VXMoreGameManger::ShowMoreGames() {
    showGUICamera(false);
    if (!m_ObjMoreGames) {
        Scenes& scenes = world().scenes();
        m_ObjMoreGames = scenes.instantiate(Scenes::sourceOf("Ludo.Plugins", "MoreGamesPanel"),
                                            scenes.root() ? scenes.root() : scenes.overlay());
        Reinitialise();
    }
    setActive(m_ObjMoreGames, true);
    m_ObjMoreGames->findChild<MoreGameScreen*>()->ShowMoreGames(CurrentSelMoreGameIndex);
    SetMoreGameShown(CurrentSelMoreGameIndex);
}

void VXMoreGameManger::showGUICamera(bool shows) {
    if (m_ObjUICamera)
        setActive(m_ObjUICamera, shows);
}

void VXMoreGameManger::DestroyCanvas() {
    for (StructGameInfo& game : games_)
        game.dropBanner();
    if (QQuickItem* panel = std::exchange(m_ObjMoreGames, nullptr))
        destroyItem(panel);
}

} // namespace VXMoreGames
