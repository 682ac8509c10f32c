/*
 * Loads small QML scenes into a headless client and examines the shared controls from outside: by
 * tapping, by walking the items, by reading shown texts or by taking a picture. The client's
 * destructor fails a test that leaves an error or warning untaken, so merely loading a scene is
 * already a check. Tests that provoke an error on purpose have to take it before they end.
 */
#include "engine/localisation.hpp"
#include "engine/scene/reach.hpp"
#include "support/test_client.hpp"

#include <QAccessible>

using testing::ElementsAre;

TEST(Controls, OnlyThoseWithinReachCanBeTapped) {
    TestClient client;
    // The dialog is declared after "open" at the same z, so it covers that button once active.
    // "above" has z 1 and stays tappable.
    QQuickItem* root = showQml(client, R"(
        Button { objectName: "above"; z: 1 }
        Button { objectName: "open"; onClicked: dialog.active = true }
        Button { objectName: "off"; enabled: false }
        Dialog { id: dialog; objectName: "dialog"; closable: true; onCloseRequested: active = false })");
    EXPECT_FALSE(client.canTap("off"));
    // The close button is refused here because the dialog has not been opened yet.
    EXPECT_FALSE(client.canTap("btnClose"));
    client.tap("open");
    // A tap on a covered control throws, so a test cannot go on as if it had landed.
    EXPECT_THROW(client.tap("open"), std::runtime_error);
    EXPECT_TRUE(client.canTap("above"));
    client.tap("dialog/btnClose");
    EXPECT_FALSE(isActive(findItem(root, "dialog")));
}

namespace {

// Lists parents before their children, including hidden and disabled items, so those out of reach
// are checked too.
void collectAll(QQuickItem* item, QList<QQuickItem*>& all) {
    all.append(item);
    for (QQuickItem* child : item->childItems())
        collectAll(child, all);
}

} // namespace

TEST(Controls, AnItemIsInReachWhereverItStandsAmongModalAreas) {
    TestClient client;
    // "inner" blocks what is drawn below it: "beforeInner" by order, "belowInner" by its negative
    // z, and "disabled" by the z of "middle". "sameZ" escapes because it follows "middle" at an
    // equal z, and "back" because its z is higher. The hidden and the disabled modal areas block
    // nothing in spite of their z of 3.
    QQuickItem* root = showQml(client, R"(
        Item { objectName: "back"; z: 2; Item { objectName: "backChild" } }
        Item { objectName: "middle"; z: 1
            Item { objectName: "beforeInner" }
            ModalArea { objectName: "inner"; Item { objectName: "onInner" } }
            Item { objectName: "afterInner" }
            Item { objectName: "belowInner"; z: -1 } }
        Item { objectName: "sameZ"; z: 1 }
        ModalArea { objectName: "hidden"; z: 3; visible: false }
        ModalArea { objectName: "off"; z: 3; enabled: false }
        Item { objectName: "disabled"; enabled: false; Item { objectName: "underDisabled" } })");
    QList<QQuickItem*> all;
    collectAll(root, all);
    // Reach is worked out in two ways, as a list for a whole tree and as a question about one
    // item; both must agree on each item.
    const QList<QQuickItem*> reached = Reach::items(root);
    QStringList inReach;
    for (QQuickItem* item : all) {
        EXPECT_EQ(Reach().includes(item), reached.contains(item)) << item->objectName().toStdString();
        // Unnamed items take part in the comparison above but cannot be listed by name.
        if (Reach().includes(item) && !item->objectName().isEmpty())
            inReach.append(item->objectName());
    }
    EXPECT_THAT(inReach, testing::UnorderedElementsAre("inner", "onInner", "afterInner", "sameZ", "back",
                                                       "backChild"));

    // Hiding the parent hides the modal area inside it as well, and the two answers must still
    // agree.
    findItem(root, "middle")->setVisible(false);
    for (QQuickItem* item : all)
        EXPECT_EQ(Reach().includes(item), Reach::items(root).contains(item))
            << item->objectName().toStdString();
    EXPECT_TRUE(Reach().includes(findItem(root, "sameZ")));
}

TEST(Controls, DeferredContentIsMadeAtItsFirstShowingAndKept) {
    TestClient client;
    QQuickItem* root = showQml(client, R"(
        Node { id: screen; objectName: "screen"; active: false; property Item handedIn
            Deferred { Label { objectName: "late"; text: "Late"; Component.onCompleted: screen.handedIn = this } } })");
    QQuickItem* screen = findItem(root, "screen");
    EXPECT_EQ(findItem(root, "late"), nullptr);
    setActive(screen, true);
    QQuickItem* late = findItem(root, "late");
    ASSERT_NE(late, nullptr);
    // The label becomes a direct child of the screen, not of the `Deferred` that declares it.
    EXPECT_EQ(late->parentItem(), screen);
    // Whoever showed the screen can use the parts that it hands in as soon as the showing returns.
    EXPECT_EQ(itemProperty(screen, "handedIn").value<QQuickItem*>(), late);
    setActive(screen, false);
    setActive(screen, true);
    // The same pointer after hiding and showing again means that the content was neither destroyed
    // nor made twice.
    EXPECT_EQ(findItem(root, "late"), late);
}

namespace {

// Qt takes a plain function as message handler, which cannot capture anything, so the messages are
// collected in a variable outside the test.
QStringList warningsSeen;

void keepWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    warningsSeen.append(message);
}

} // namespace

TEST(Controls, DeferredContentIsNotMadeAsItsSceneIsTakenApart) {
    TestClient client;
    // Taken apart, the hidden screen lets go of its column, which shows for a moment on its own.
    showQml(client, R"(Node { active: false; Column { Deferred { Label { objectName: "late" } } } })");
    // Emptied after loading, so that only messages from the teardown count.
    warningsSeen.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    client.world().scenes().clear();
    // The handler applies to the whole process, so it is put back before anything is asserted.
    qInstallMessageHandler(before);
    EXPECT_THAT(warningsSeen, testing::IsEmpty());
    EXPECT_THAT(client.takeErrors(), testing::IsEmpty());
}

TEST(Controls, TextsFollowTheLanguageAndAMissingKeyIsSurvived) {
    TestClient client;
    showQml(client, R"(
        TextUpdated { objectName: "yes" }
        TextUpdated { objectName: "unknown"; authoredText: "a: ज़" }
        Button { text: Texts.get("no") })");
    // "yes" is looked up by its object name. "unknown" is in no table, so its authored text stands
    // in.
    EXPECT_THAT(client.shownTexts(), ElementsAre("Yes", "a: ज़", "No"));
    client.world().texts().setLanguage(Localisation::hindi);
    EXPECT_THAT(client.shownTexts(), ElementsAre("हाँ", "a ज", "नहीं"));

    // A lookup from C++ falls back to the key itself and reports an error. Taking that error below
    // keeps the client's destructor from failing the test, and the count of one shows that the
    // unknown `TextUpdated` added none.
    EXPECT_EQ(localised(TextKey{"unknown"}), "unknown");
    EXPECT_EQ(client.takeErrors().size(), 1);
}

TEST(Controls, AllDrawWithoutAWarning) {
    TestClient client;
    showQml(client, R"(
        Page { active: true; title: "Page पन्ना"
            ScrollList { id: list; width: parent.width; height: 480
                Button { text: "Play खेलें"; sprite: "icons/play" }
                Row { spacing: 12; Choice { text: "Two"; checked: true } Choice { text: "Four" } IconButton { source: "icons/menu" } }
                Toggle { text: "Sound"; checked: true }
                TextField { objectName: "field"; placeholderText: "Name"; maximumLength: 4 }
                CoinLabel { text: "1000" }
                ProgressBar { value: 0.4 }
                Panel { width: list.rowWidth; height: 200; Spinner {} }
            }
        }
        Toast { active: true; text: "A short notice" }
        LoadingOverlay {})");
    client.type("field", "Asha Rao");
    // Typing stops at `maximumLength`: four characters of "Asha Rao" remain.
    EXPECT_EQ(client.text("field"), "Asha");
    const QImage picture = client.screenshot();
    EXPECT_EQ(picture.size(), QSize(540, 960));
    // The size would be right for an empty picture too, so one pixel is sampled as well.
    EXPECT_GT(picture.pixelColor(50, 130).green(), 150) << "the first button";
}

TEST(Controls, ALabelIsReadOutAsStaticTextByItsText) {
    TestClient client;
    // A bare text is not offered to a screen reader at all, so a label must ask to be.
    QQuickItem* root = showQml(client, R"(
        Label { objectName: "shown"; text: "Coins सिक्के" }
        Label { objectName: "hidden"; text: "Later"; active: false })");
    // The inactive label must have the same role and name as the shown one.
    for (const char* name : {"shown", "hidden"}) {
        QQuickItem* label = findItem(root, name);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(reader, nullptr) << name;
        EXPECT_EQ(reader->role(), QAccessible::StaticText) << name;
        EXPECT_EQ(reader->text(QAccessible::Name), label->property("text").toString()) << name;
        // The interface was fetched before this change, so the name has to be read from the label
        // on each query, not kept.
        label->setProperty("text", "Gold सोना");
        EXPECT_EQ(reader->text(QAccessible::Name), "Gold सोना") << name;
    }
}
