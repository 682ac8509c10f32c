/*
 * Works the developer scenes by keys, taps and typed text, and checks the lists, files, requests
 * and pictures that result. Each test opens its scene through DevClient, and the helpers turn a
 * list or a screenshot into counts that can be compared.
 */
#include "app_state/game_states.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "dev/scripts/random_value_generator.hpp"
#include "dev_client.hpp"
#include "engine/scene/game_window.hpp"
#include "platform/system/image_codec.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Returns how often each face from 1 to 6 stands in the list after one more trial; in the cases
// below the six counts add up to 100.
std::vector<qsizetype> entriesAfterSpace(Client& client) {
    client.world().pressKey(Qt::Key_Space);
    client.advance(50ms);
    std::vector<qsizetype> entries;
    for (int face = 1; face <= 6; ++face)
        entries.push_back(client.world().find<RandomValueGenerator>()->probabilityMatrixList.count(face));
    return entries;
}

int pureRedPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == qRgb(255, 0, 0);
    return count;
}

} // namespace

TEST(DevScripts, TheQueueBenchSpreadsTheRestThinnerWithEveryTrial) {
    DevClient client("DiceQueueScene");
    // Faces 3 and 5 stand 17 above the others in both trials. The others drop from 11 to 10 in the
    // second, and face 6 also takes the 6 entries then left over, which makes 16.
    EXPECT_THAT(entriesAfterSpace(client), ElementsAre(11, 11, 28, 11, 28, 11));
    EXPECT_THAT(entriesAfterSpace(client), ElementsAre(10, 10, 27, 10, 27, 16));
    client.type("faces", "");
    EXPECT_THAT(entriesAfterSpace(client), ElementsAre(9, 9, 9, 9, 9, 55));
    client.type("faces", "2");
    client.type("percent", "97");
    // With 97 entries for face 2, the 3 that remain are too few to share among six faces and go to
    // face 6.
    EXPECT_THAT(entriesAfterSpace(client), ElementsAre(0, 97, 0, 0, 0, 3));
}

TEST(DevScripts, TheResetStartsOverAtTheGates) {
    DevClient client("ResetScene");
    // The second run starts from an agreement that was given, so it shows that the reset really
    // removes it.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(client.advanceUntil([&] { return client.scene() == scene::MainMenu; }));
        EXPECT_FALSE(prefs().has(pref::Agreement));
        EXPECT_TRUE(client.shows("Agreementscreen"));
        prefs().setInt(pref::Agreement, 1);
        client.world().pressKey(Qt::Key_F12);
        client.tapWhenReady("ResetScene");
    }
}

TEST(DevScripts, TheTrialsMaskWordsSaveTheScreenAndPlayAnAnimation) {
    DevClient client("TrialsScene");
    client.type("words", "What a sCRAPpy Idiot");
    // Case does not matter, parts of words are masked too, and three stars stand for a word of
    // whatever length.
    EXPECT_EQ(client.text("words"), "What a s***py ***");

    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
        client.world().pressKey(key);
        client.advance(50ms);
        EXPECT_EQ(client.world().scenes().root()->findChild<QObject*>("spin")->property("running"),
                  key == Qt::Key_F1);
    }

    GameWindow window(client.world());
    window.show();
    client.tap("btnScreenshot");
    EXPECT_EQ(QImage(client.dataFolder() + "/screenshot.png").size(), window.size());
}

TEST(DevScripts, TheKeyAUploadsThePictureAndOnlyAFailureIsLogged) {
    DevClient client("TrialsScene");
    HttpRequest sent;
    int status = 0;
    // The answer reads status when a request arrives, so the loop below can change it between
    // uploads.
    client.simulation().internet().addHost("documents", {.answer = [&](const HttpRequest& request) {
                                               sent = request;
                                               return HttpResponse{.status = status};
                                           }});
    client.type("endpoint", "http://documents/");
    // The success comes first, because the line logged by a failure could still be in the file
    // afterwards.
    for (const int answer : {200, 500}) {
        status = answer;
        client.world().pressKey(Qt::Key_A);
        client.advance(1s);
        LogHandller::writeAllText();
        EXPECT_EQ(readFile(LogHandller::filePath()).value_or("").contains("Erorr while uploading photo"),
                  answer == 500);
    }

    const QImage saved(client.dataFolder() + "/tarvel.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_THAT(sent.body.toStdString(),
                testing::AllOf(HasSubstr("\"userId\"\r\n\r\n-1\r\n"), HasSubstr("\"adharImage\"")));
    // The picture is cut out of the form from its PNG signature onwards, and decoding it shows
    // that it arrived whole enough to give the saved size.
    EXPECT_EQ(decodeImage(sent.body.mid(sent.body.indexOf("\x89PNG"))).size(), saved.size());
}

TEST(DevScripts, APathShowsOnlyWhileItIsSelected) {
    DevClient client("WaypointsScene");
    // Only pixels of exactly this red count, so blended edges are left out and the path has to
    // disappear completely to give 0.
    EXPECT_GT(pureRedPixels(client.screenshot()), 1000);
    client.tap("btnSelect");
    EXPECT_EQ(pureRedPixels(client.screenshot()), 0);
    client.back();
    client.advance(100ms);
    EXPECT_EQ(client.scene(), devScenes.front());
}
