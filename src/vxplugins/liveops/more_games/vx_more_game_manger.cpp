/*
 * Keeps the list of promoted games and the life of their carousel. Starting up reads the settings
 * and asks for the news feeds; takeFeeds() turns the fitting ones into games, begins loading their
 * pictures and then raises OnInitilise. GetMoreGamePreviewImage() stores the chosen index, and
 * ShowMoreGames() opens the carousel at it, so the icon on the button and the first card agree.
 * Two stored numbers outlive a run: the next game to offer and the count of launches.
 */
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

#include "engine/scene/scenes.hpp"
#include "platform/system/console_log.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/liveops/more_games/more_game_screen.hpp"
#include "vxplugins/liveops/news/news_feed_manager.hpp"

namespace VXMoreGames {

using namespace VXPlugins;

namespace {

constexpr auto CURRENT_MOREGAME_INDEX = "VX_MG_INDEX";
constexpr auto MOREGAME_LAUNCH_COUNT = "VX_MG_LAUCH_CNT";

} // namespace

bool VXMoreGameConfig::SaveJson(const QString& authoringFolder) const {
    return Utilities::Util::IsEditor() &&
           JsonHelper::SerializeObjectToFile(*this, authoringFolder + "/MoreGameConfig.txt");
}

bool GameInfoSo::SaveJson(const QString& authoringFolder) const {
    return Utilities::Util::IsEditor() &&
           JsonHelper::SerializeObjectToFile(*this, authoringFolder + "/MoreGameInfo.txt");
}

// An existing manager in the world is reused. The static helpers go through here too, so even
// asking isOpen() creates one.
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
    // The answer comes after a web request. Without a list, or with an empty one, the games stay
    // as they are.
    NewsFeedPlugin::NewsFeedManager::GetUpdatedNewsFeedList([this](const auto& feeds) {
        if (feeds && !feeds->empty())
            takeFeeds(*feeds);
    });
}

void VXMoreGameManger::ReadConfigFile() {
    const QString text = PluginsManager::GetFileData("MoreGames/MoreGameConfig.txt");
    // A text that does not parse leaves the settings in force untouched.
    m_MoreGameConfig = JsonHelper::DeserializeObject<VXMoreGameConfig>(text).value_or(m_MoreGameConfig);
}

void VXMoreGameManger::takeFeeds(const NewsFeedPlugin::NewsFeeds& feeds) {
    m_MoreGameInfo.GameInfoList.clear();
    for (const auto& feed : feeds) {
        // The prefix is tested first, so the action text of other feeds is not parsed as a game. A
        // game whose text does not parse is left out.
        auto game = feed.feedName.startsWith("MR_")
                        ? JsonHelper::DeserializeObject<StructGameInfo>(feed.callOfAction)
                        : std::nullopt;
        if (!game)
            continue;
        consoleLog(">>>>>>>>> VXMoreGameManager NewsFeed feedName >>" + feed.feedName);
        // The feed is not part of the parsed record, yet the picture addresses, the sprite names
        // and the log depend on it.
        game->feed = feed;
        m_MoreGameInfo.GameInfoList.push_back(*game);
    }
    logMoreGames("----------- News Feed Data -----------------" + QString::number(gameCount()));
    // Listeners of OnInitilise find the list filled, but pictures may still be downloading.
    Reinitialise();
    for (const StructGameInfo& game : m_MoreGameInfo.GameInfoList)
        game.log();
    invoke("ReadConfigFile", 1s, [this] { ReadConfigFile(); });
    OnInitilise();
}

void VXMoreGameManger::Reinitialise() {
    for (StructGameInfo& game : m_MoreGameInfo.GameInfoList) {
        game.resolveBanner();
        game.resolveIcon();
    }
}

bool VXMoreGameManger::bIsMoreGameInitilized() {
    // Stops at the first picture that is missing, so later games are not looked at in this call.
    // Reinitialise() goes through them all.
    for (StructGameInfo& game : m_MoreGameInfo.GameInfoList)
        if (const char* missing = !game.resolveBanner() ? "Banner" : !game.resolveIcon() ? "Icon" : nullptr) {
            logMoreGames(QString("Error - Does not found %1 Image for %2...............!")
                             .arg(missing, game.feed.feedName));
            return false;
        }
    if (!GameInfoList().empty())
        logMoreGames("Newsfeed images are downloaded.....!");
    return !GameInfoList().empty();
}

int VXMoreGameManger::CurrentMoreGameIndex() const {
    const int pointer = prefs().getInt(CURRENT_MOREGAME_INDEX);
    return pointer >= 0 && pointer < gameCount() ? pointer : 0;
}

QString VXMoreGameManger::GetMoreGamePreviewImage() {
    if (GameInfoList().empty())
        return {};
    CurrentSelMoreGameIndex = m_MoreGameConfig.m_ThumbnailLogic == MOREGAMES_THUMBNAIL_LOGIC::STATIC
                                  ? CurrentMoreGameIndex()
                                  : world().random().range(0, gameCount());
    consoleLog("VXMoreGamesManger: CurrentSelMoreGameIndex = " + QString::number(CurrentSelMoreGameIndex));
    return GameInfoList()[CurrentSelMoreGameIndex].m_Icon;
}

void VXMoreGameManger::SetMoreGameShown(int index) {
    // With 3 games, showing 0, 1 and 2 in turn stores 1, 2 and 3. CurrentMoreGameIndex() reads 3
    // as out of range and offers game 0; showing that gives min(max(3, 0), 2) + 1 = 3 again.
    if (m_MoreGameConfig.m_ThumbnailLogic == MOREGAMES_THUMBNAIL_LOGIC::STATIC && !GameInfoList().empty())
        prefs().setInt(CURRENT_MOREGAME_INDEX,
                       std::min(std::max(prefs().getInt(CURRENT_MOREGAME_INDEX), index), gameCount() - 1) +
                           1);
}

int VXMoreGameManger::LaunchCnt() {
    return prefs().getInt(MOREGAME_LAUNCH_COUNT);
}

void VXMoreGameManger::setLaunchCnt(int count) {
    prefs().setInt(MOREGAME_LAUNCH_COUNT, count);
}

void VXMoreGameManger::ShowMoreGamesOnLaunch() {
    if (std::exchange(bOnceOnLaunch, true))
        return;
    const int launches = LaunchCnt() + 1;
    const int interval = m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt;
    logMoreGames("LaunchCnt :" + QString::number(launches));
    logMoreGames("m_MoreGameConfig.m_MoreGameOnLaunchSessionCnt : " + QString::number(interval));
    // With an interval of 3, the launches store 1, 2 and then 0 as the carousel opens. While the
    // interval is 0 the count goes on growing, so a later interval may already be exceeded; hence
    // the comparison is not for equality.
    const bool isDue = interval != 0 && launches >= interval;
    setLaunchCnt(isDue ? 0 : launches);
    if (isDue)
        ShowMoreGames();
}

void VXMoreGameManger::ShowMoreGames() {
    showGUICamera(false);
    if (!m_ObjMoreGames) {
        Scenes& scenes = world().scenes();
        m_ObjMoreGames =
            scenes.instantiate(Scenes::sourceOf("Ludo.Plugins", "MoreGamesPanel"),
                               scenes.root() ? scenes.root() : scenes.overlay(),
                               {{"isLandscape", m_MoreGamesOrientation == MOREGAMES_ORIENTATION::LANDSCAPE}});
        // DestroyCanvas() dropped the banners along with the previous panel, so a new one needs
        // them loaded again before it is shown.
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
    // The icons stay, since the menu's button may still show one.
    for (StructGameInfo& game : m_MoreGameInfo.GameInfoList)
        game.dropBanner();
    // The pointer is emptied before the panel is destroyed, so the next ShowMoreGames() builds a
    // new one.
    if (QQuickItem* panel = std::exchange(m_ObjMoreGames, nullptr))
        destroyItem(panel);
}

} // namespace VXMoreGames
