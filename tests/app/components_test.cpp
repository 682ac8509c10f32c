/*
 * Builds small QML scenes around single components, or asks the sprite cache directly, and then
 * looks at the shown items, the stored preferences or the rendered pictures.
 */
#include "app/launch/memory_manager.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/sprites.hpp"
#include "support/test_game.hpp"

TEST(Components, TemplatesAreCopiedAndRemoved) {
    TestClient client;
    showQml(client, R"(
        id: root
        PopulateGrid { numberToCreate: 2; prefab: Label { property string diceName; active: false; text: diceName } }
        InstantiateAd { id: ad; container: root; adTemplate: Node { objectName: "ad" } }
        Tappable { objectName: "show"; onClicked: ad.createAd() }
        Tappable { objectName: "hide"; onClicked: ad.DestroyAd() })",
            "import Ludo.Game");
    // The template itself is inactive; its two copies show, each with a diceName numbered from 0.
    EXPECT_EQ(client.shownTexts(), QStringList({"DICE 0", "DICE 1"}));
    client.tap("show");
    EXPECT_TRUE(client.shows("ad"));
    client.tap("hide");
    // The node may outlive the tap briefly, so the clock moves on before the check.
    client.advance(50ms);
    EXPECT_FALSE(client.shows("ad"));
}

TEST(Components, TheAccountFormsStoreOnlyWhatWasFilledIn) {
    TestGame game;
    // The mobile field is left empty, so this earlier number must survive the update, while the
    // filled-in mail address is stored.
    prefs().setString(pref::MobileNo, "12345");
    showQml(game, R"(
        UserAllDetails_Script { id: forms; referalCodetext: code; mobileInput: mobile; userDetailEmialIdInput: mail }
        Label { id: code } TextField { id: mobile } TextField { id: mail; text: "a@b.example" }
        Tappable { objectName: "send"; onClicked: { forms.GetUserDetails(); forms.updateValues("register"); } })",
            "import Ludo.Game");
    game.tap("send");
    EXPECT_EQ(prefs().getString(pref::MobileNo), "12345");
    EXPECT_EQ(prefs().getString(pref::emailId), "a@b.example");
}

TEST(Components, UnloadingAnAtlasEvictsItsPicturesAndNoOthers) {
    TestClient client;
    // Copies of a QImage share a cacheKey, so an equal key shows that the cached picture came
    // back, and a different key that it was rendered anew.
    const auto picture = [&](const char* path) { return client.world().sprites().render({path, {8, 8}}); };
    const QImage menuPicture = picture("art/wheel");
    const QImage boardPicture = picture("Bg/Bg_blue");
    MemoryManager::RemoveUnusedTextures({"Texture-Menu"});
    EXPECT_NE(picture("art/wheel").cacheKey(), menuPicture.cacheKey());
    EXPECT_EQ(picture("Bg/Bg_blue").cacheKey(), boardPicture.cacheKey());
}
