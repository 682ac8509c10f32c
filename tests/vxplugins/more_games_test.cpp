/*
 * Runs the news feed, the carousel of promoted games built from it and a looping strip of items
 * against canned answers, and checks what is shown, requested or written to disk. The free helpers
 * wrap an answer as the news endpoint sends it and turn a callback into a return value. Promotion
 * builds on them: its constructor serves the feeds and lets them load, and its open, drag and
 * settle methods move the clock, so that a test reads the carousel at rest.
 */
#include "platform/system/url_opener.hpp"
#include "vxplugins/framework.hpp"
#include "vxplugins/liveops/more_games/demo_ui.hpp"
#include "vxplugins/liveops/more_games/infinit_scritp.hpp"
#include "vxplugins/liveops/more_games/snap_controller.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"
#include "vxplugins/liveops/news/news_feed_manager.hpp"

namespace {

using NewsFeedPlugin::NewsFeeds;
using VXMoreGames::SnapController;
using VXMoreGames::VXMoreGameManger;

const QString newsPath = "/liveops/news";

// The text is compressed, then encrypted, then put into Base64. The order matters, because the
// reader has to undo the same steps backwards.
void serveNews(Framework& client, const QString& json) {
    client.serve(newsPath, CryptoUtil::EncryptBytes(Util::CompressToBytes(json)).toBase64());
}

std::optional<NewsFeeds> updateNews(Framework& client) {
    return client.answerOf<std::optional<NewsFeeds>>(NewsFeedPlugin::NewsFeedManager::GetUpdatedNewsFeedList);
}

// One joined string checks membership and order together. value() throws on an empty optional, so
// a failed update ends the test instead of passing as an empty list.
QString feedNames(const std::optional<NewsFeeds>& feeds) {
    QString names;
    for (const auto& feed : feeds.value())
        names += feed.feedName;
    return names;
}

TEST(NewsFeed, MergesTheAnswerIntoTheStoredList) {
    Framework client;
    client.serve("/a.png", pngOf(1));
    client.serve("/page", "<html>");
    // Position decides the order, not the place in the answer: b has 1, a has 2 and c has 3, which
    // gives "bac". The second entry with feedId 2 is dropped, so "twin" does not appear.
    serveNews(
        client,
        R"({"newsFeeds":[{"feedId":1,"position":2,"feedName":"a","feedVersion":"7","urlBanner":"/a.png"},
        {"feedId":2,"position":1,"feedName":"b","urlBanner":"/page"}, {"feedId":2,"feedName":"twin"},
        {"feedId":3,"position":3,"feedName":"c","isConditional":true,"urlBanner":"/c.png"}]})");
    auto feeds = updateNews(client);
    EXPECT_EQ(feedNames(feeds), "bac");
    // The banner address of b answers with HTML, which does not count as a downloaded picture.
    EXPECT_FALSE(feeds->at(0).IsBannerImageDownloaded());
    EXPECT_EQ(feeds->at(1).GetBannerImage().width(), 1);
    // A conditional feed is listed, but the update does not request its banner.
    EXPECT_THAT(client.requests["/c.png"], IsEmpty());
    // This hides c from later lists without deleting it: the last request below still reports id
    // 3, while the last list is just "da".
    feeds->at(2).SetCanShowFlag(false);

    client.restart();
    // Read once here and compared after the failing answers and after one whose newsFeeds is a
    // string. A failed update must leave the stored file as it was.
    const auto stored = readFile(client.path("NewsFeedData/LocalNewsFeedData.txt"));
    client.forEachFailure(newsPath, [&] { EXPECT_FALSE(updateNews(client)); });
    serveNews(client, R"({"newsFeeds":"none"})");
    EXPECT_FALSE(updateNews(client));
    EXPECT_EQ(readFile(client.path("NewsFeedData/LocalNewsFeedData.txt")), stored);

    serveNews(
        client,
        R"({"isError":true, "deletedNewsFeed":[2], "newsFeeds":[{"feedId":4,"position":2,"feedName":"d"}]})");
    // Feed 2 is deleted, and feed 4 arrives at position 2, which a already holds. The newcomer
    // goes first, hence "da". The isError flag does not stop the merge.
    EXPECT_EQ(feedNames(updateNews(client)), "da");
    // The request lists the stored feeds with their versions, null where none was given. It went
    // out before its own answer was merged, so it still has feed 2 and not yet feed 4.
    EXPECT_TRUE(
        client.requests[newsPath].last().body.endsWith(R"({"2":null,"1":"7","3":null},"newsfeedIds":null})"));
    EXPECT_EQ(client.requests["/a.png"].size(), 1);
}

/// A client whose cross-promotion has read a feed of that many games, and two feeds that are none.
class Promotion : public Framework {
public:
    explicit Promotion(int gameCount, const QByteArray& config = R"({"m_ThumbnailLogic":1})")
        : Framework({}, [config](World& world) {
              useResources(
                  world,
                  {{"VantoraGamesData/game_variable_api_files/cdn_files_android/MoreGames/MoreGameConfig.txt",
                    config},
                   {"MoreGames/icon_images/icon.png", pngOf(1)}});
          }) {
        // Neither entry may become a card: the first has a callOfAction that is not valid JSON,
        // the second a name without the MR_ start. The ids 8 and 9 stay clear of the games' ids,
        // which count from 0, so gameCount must not go above 8.
        Json feeds = Json::parse(R"([{"feedId":8,"feedName":"MR_broken","callOfAction":"{"},
                                     {"feedId":9,"feedName":"sale","callOfAction":"{}"}])");
        for (int index = 0; index < gameCount; ++index) {
            // Only game 0 has a web link. The others carry a mail address, which lets a test tell
            // whether a tap on the download button led anywhere.
            const Json game{
                {"m_bOverrideBannerImage", true},
                {"m_IconImageName", "icon"},
                {"m_GooglePlayStoreLink", index == 0 ? "https://store.example/0" : "mailto:a@a.example"}};
            feeds.push_back({{"feedId", index},
                             {"feedName", "MR_game"},
                             {"urlBanner", "/banner.png"},
                             {"callOfAction", game.dump()}});
        }
        serve("/banner.png", pngOf(4));
        serveNews(*this, writeJson({{"newsFeeds", feeds}}));
        begin();
    }

    // Call this straight after a start: it expects the manager not to be ready yet, and then gives
    // it two seconds to load the feeds.
    void begin() {
        EXPECT_FALSE(manager().bIsMoreGameInitilized());
        advance(2s);
    }
    VXMoreGameManger& manager() { return *VXMoreGameManger::Instance(); }
    SnapController& snap() { return *world().find<SnapController>(); }

    int open() {
        manager().GetMoreGamePreviewImage();
        manager().ShowMoreGames();
        return settle();
    }
    // Plays a whole swipe and waits for it to end. A negative distance leads to the next card:
    // from card 0, drag(-60) gives 1.
    int drag(double distance) {
        snap().beginDrag();
        snap().dragBy(distance);
        snap().endDrag();
        return settle();
    }
    /// Gives the card that has come to rest in the middle.
    int settle() {
        advance(4s);
        const int index = snap().CurrentSelectedIndex();
        const QQuickItem* card = item("card" + QString::number(index));
        // 270 is the middle of a scene 540 wide. The check catches an index that is right while
        // the strip has stopped between two cards.
        EXPECT_NEAR(card->mapToScene(card->boundingRect().center()).x(), 270, 6);
        return index;
    }
};

TEST(MoreGames, StaticOrderNeverWraps) {
    Promotion client(3);
    ASSERT_TRUE(client.manager().bIsMoreGameInitilized());
    // The stored index moves on by one per opening until it has passed the last of the three
    // cards. It then stays at 3, so the fourth and fifth openings both start at card 0.
    for (const int expected : {0, 1, 2, 0, 0}) {
        EXPECT_EQ(client.open(), expected);
        client.tap("btnClose");
    }
    EXPECT_EQ(prefs().getInt("VX_MG_INDEX"), 3);
}

TEST(MoreGames, OpensByItselfAtEveryNthLaunch) {
    Promotion client(2, R"({"m_MoreGameOnLaunchSessionCnt":2})");
    for (const bool opens : {false, true, false, true}) {
        client.manager().ShowMoreGamesOnLaunch();
        // A second call in the same run must not count as another launch. If it did, a count of 2
        // would already open the panel in the first run.
        client.manager().ShowMoreGamesOnLaunch();
        EXPECT_EQ(VXMoreGameManger::isOpen(), opens);
        client.restart();
        client.begin();
    }
}

TEST(Carousel, ArrowsWrapAndSwipesStopAtTheEnds) {
    Promotion client(3);
    client.open();
    // The cards show only while the panel knows the game in the middle.
    EXPECT_FALSE(client.item("MoreGamesPanel")->property("game").toMap().isEmpty());
    client.tap("btnDownload");
    EXPECT_EQ(client.drag(60), 0);
    EXPECT_EQ(client.drag(-60), 1);
    // Card 1 has a mailto link. Nothing is added to the opened addresses, which still hold just
    // the link of card 0.
    client.tap("btnDownload");
    EXPECT_THAT(urlOpener().opened(), ElementsAre("https://store.example/0"));
    EXPECT_EQ(client.drag(-60), 2);
    EXPECT_EQ(client.drag(-60), 2);
    // Two taps with no pause for settling make one step: from card 2 the right arrow wraps to 0,
    // and the second tap does not lead on to 1.
    client.tap("btnRight");
    client.tap("btnRight");
    EXPECT_EQ(client.settle(), 0);
    client.tap("btnLeft");
    EXPECT_EQ(client.settle(), 2);
    EXPECT_EQ(client.drag(2000), 0);

    client.snap().m_findMin = true;
    EXPECT_EQ(client.drag(-40), 1);
    client.snap().SnapToHorzontailInTime(2, 1s);
    EXPECT_EQ(client.settle(), 2);
}

TEST(Carousel, ClosesWithAnyNumberOfGamesAndAlsoWhenHidden) {
    for (const int gameCount : {0, 1, 2}) {
        Promotion client(gameCount);
        int closings = 0;
        client.manager().OnMoreGameClose.subscribe(&client.world(), [&] { ++closings; });
        for (const bool isHidden : {false, true}) {
            client.manager().ShowMoreGames();
            client.advance(1s);
            EXPECT_EQ(client.canTap("btnLeft"), gameCount > 1);
            EXPECT_EQ(client.shows("dotOn"), gameCount > 1);
            if (isHidden)
                VXMoreGameManger::hide();
            // The second press finds the panel already closing and must not raise the event again:
            // two rounds give exactly two closings, also when the panel was hidden first.
            client.back();
            client.back();
            client.advance(1s);
            // The controller goes away with the panel, so Promotion::snap() may be called only
            // while the panel is open.
            EXPECT_EQ(client.world().find<SnapController>(), nullptr);
        }
        EXPECT_EQ(closings, 2);
    }
}

TEST(Carousel, AFeedWithoutColoursStillShowsItsDownloadButton) {
    Promotion client(1);
    client.open();
    const auto colourOf = [&](const char* name, const char* property) {
        return client.item(name)->property(property).value<QColor>();
    };
    // The plate has a property spelt "colour", the text uses the QML name "color". A wrong name
    // would give an invalid QColor here rather than an error.
    const QColor plate = colourOf("downloadPlate", "colour");
    const QColor words = colourOf("downloadText", "color");
    EXPECT_EQ(plate.alpha(), 255);
    EXPECT_EQ(words.alpha(), 255);
    EXPECT_NE(plate.rgb(), words.rgb());
}

TEST(Carousel, NamesItsCardsAndCanStartNextToOne) {
    Promotion client(3);
    client.open();
    QList<QQuickItem*> centred;
    client.snap().OnCenterScelect.subscribe(&client.world(), [&](QQuickItem* card) { centred.append(card); });
    const double before = client.item("strip")->x();
    client.snap().SnapToHorzontail(2, true);
    // The strip jumps at once to 200 short of the place of card 2, two pitches along. Settling
    // then covers the rest.
    EXPECT_EQ(before - client.item("strip")->x(), 2 * client.snap().cardPitch - 200);
    EXPECT_EQ(client.settle(), 2);
    // After this call the left arrow leads from card 2 to card 0, and card 1 is not reported as
    // centred on the way.
    client.snap().ForceOnDrag();
    client.tap("btnLeft");
    EXPECT_EQ(client.settle(), 0);
    EXPECT_THAT(centred, ElementsAre(client.item("card2"), client.snap().FirstObj()));
    EXPECT_EQ(client.snap().LasttObj(), client.item("card2"));
}

TEST(MoreGames, TheSampleScreenDrivesALandscapeCarousel) {
    Promotion client(2);
    client.restart();
    QQuickItem* button = client.instantiate("Sprite { id: button; DemoUI { moreGamesButton: button } }");
    auto* demo = button->findChild<VXMoreGames::DemoUI*>();
    // The manager is not ready right after the restart, so this call opens nothing. Two seconds
    // later the button has the first game's icon, and the second call opens the panel.
    demo->show();
    EXPECT_FALSE(VXMoreGameManger::isOpen());
    client.advance(2s);
    EXPECT_EQ(spriteOf(button), client.manager().GameInfoList().at(0).m_Icon);
    EXPECT_EQ(VXMoreGameManger::LaunchCnt(), 1);

    demo->show();
    client.advance(1s);
    EXPECT_EQ(client.item("MoreGamesPanel")->size(), Scenes::designSize.transposed());
    // The panel has the swapped width and height of the design size, so the controls are mapped to
    // the scene before they are checked against the upright screen.
    for (const QQuickItem* control : client.controls())
        EXPECT_TRUE(QRectF({}, Scenes::designSize).contains(control->mapRectToScene(control->boundingRect())))
            << control->objectName().toStdString();
    client.tap("btnClose");
    EXPECT_EQ(spriteOf(button), client.manager().GameInfoList().at(1).m_Icon);

    // While the button is inactive, closing the panel leaves its icon alone.
    setActive(button, false);
    client.manager().ShowMoreGames();
    client.tap("btnClose");
    EXPECT_EQ(spriteOf(button), client.manager().GameInfoList().at(1).m_Icon);
}

TEST(MoreGames, OnlyTheEditorSavesTheAuthoredFiles) {
    for (const bool isEditor : {false, true}) {
        Framework client([=](WorldOptions& options) { options.isEditor = isEditor; });
        const QString folder = client.path("authored/MoreGames");
        EXPECT_EQ(VXMoreGames::VXMoreGameConfig{.m_MoreGameOnLaunchSessionCnt = 3}.SaveJson(folder),
                  isEditor);
        EXPECT_EQ(VXMoreGames::GameInfoSo{{{.m_GameName = "Hop"}}}.SaveJson(folder), isEditor);
        // Comparing with isEditor covers both rounds: outside the editor the file must not hold
        // this text.
        EXPECT_EQ(readFile(folder + "/MoreGameConfig.txt") ==
                      R"({"m_ThumbnailLogic":0,"m_MoreGameOnLaunchSessionCnt":3})",
                  isEditor);
        EXPECT_EQ(Util::ReadFile(folder + "/MoreGameInfo.txt")
                      .startsWith(R"({"GameInfoList":[{"m_GameName":"Hop",)"),
                  isEditor);
    }
}

TEST(LoopingStrip, MovesItemsToTheOtherEndWithoutAJump) {
    Framework client;
    QQuickItem* row =
        client.instantiate("Item { id: row; InfinitScritp { m_container: row; objSize: 100 } }");
    auto* host = row->findChild<VXMoreGames::InfinitScritp*>();
    for (int place = 0; place < 6; ++place)
        (new QQuickItem(row))->setX(place * 100);
    // An item's place on screen is the row's offset plus its own, so the sum shows a jump
    // whichever of the two was changed.
    const auto placeOf = [&](int index) { return row->x() + row->childItems().at(index)->x(); };
    client.advance(1s);

    host->OnBeginDrag();
    for (const int dragged : {-250, -260}) {
        row->setX(dragged);
        host->OnDrag();
        EXPECT_EQ(placeOf(3), 300 + dragged);
        // Item 0 moves behind item 5, six widths along: at a drag of -250 it stands at 350 instead
        // of -250. The second round proves that it is not moved twice.
        EXPECT_EQ(placeOf(0), 600 + dragged);
    }
    host->OnEndDrag();
    row->setX(row->x() - 100);
    host->OnValueChanged();
    // Item 1 would stand at 100 - 260 - 100 = -260. Six widths further on gives 340.
    EXPECT_EQ(placeOf(1), 340);
}

} // namespace
