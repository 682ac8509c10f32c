/*
 * Checks what the engine promises to scene objects and to worlds, mostly by loading small QML
 * bodies into a simulated client. A probe behaviour notes its callbacks in a journal kept by the
 * world, and the tests take that journal between steps and compare whole sequences, so a missing,
 * extra or misplaced call fails alike. The last tests put several worlds side by side or one after
 * another, to see what passes between them.
 */
#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/qml_engines.hpp"
#include "engine/scene/sprites.hpp"
#include "support/test_client.hpp"

using testing::ElementsAre;

struct Journal {
    QStringList lines;
};

class Probe : public Behaviour {
    Q_OBJECT
    SCENE_VALUE(QString, name)

public:
    Q_INVOKABLE void fail() { throw std::runtime_error("from a tap"); }
    Q_INVOKABLE void note(const QString& what) {
        World::current().local<Journal>().lines.append(name + " " + what);
    }

    Task noteLater() {
        co_await wait(1s);
        note("task");
    }

private:
    void onWake() override { note("wake"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onBackKey() override { note("back"); }
    bool swallowsBackKey() override { return name == "modal"; }
};

namespace {

struct Scene : testing::Test {
    Scene() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }

    QQuickItem* show(const QByteArray& body) { return showQml(client, body, "import Probes"); }
    // Taking the lines empties the journal, so each check sees only what came since the one
    // before.
    QStringList journal() { return std::exchange(client.world().local<Journal>().lines, {}); }

    TestClient client;
};

} // namespace

TEST_F(Scene, AllWakesPrecedeAllStartsInTheStatedOrder) {
    // A higher order goes later; probes of equal order follow the document, nested items included.
    // Hence "last" comes third in both rounds though it is written first.
    show(R"(Probe { name: "last"; order: 1 }  Probe { name: "a" }  Item { Probe { name: "b" } })");
    EXPECT_THAT(journal(), ElementsAre("a wake", "b wake", "last wake", "a start", "b start", "last start"));
}

TEST_F(Scene, ABehaviourLivesWithItsItem) {
    QQuickItem* node =
        findItem(show(R"(Node { objectName: "node"; active: false; Probe { name: "p" } })"), "node");
    EXPECT_THAT(journal(), ElementsAre());
    setActive(node, true);
    // Activation wakes the probe at once; the start has to wait for a frame, here the next
    // advance.
    EXPECT_THAT(journal(), ElementsAre("p wake"));
    client.advance(1s);

    auto* probe = client.world().find<Probe>();
    probe->startTask(probe->noteLater());
    // Both are due in 1 s and the item is disabled before that: the task is dropped, while the
    // invoked call still runs.
    probe->invoke("call", 1s, [probe] { probe->note("call"); });
    setActive(node, false);
    client.advance(2s);
    destroyItem(node);
    EXPECT_TRUE(client.world().find<Probe>()) << "until the end of the frame";
    client.advance(1s);
    EXPECT_THAT(journal(), ElementsAre("p start", "p disable", "p call", "p destroy"));
    EXPECT_FALSE(client.world().find<Probe>());
}

TEST_F(Scene, ASurvivorOutlivesTheSceneAndHearsTheBackKeyFirst) {
    show(R"(Probe { name: "kept" }  Probe { name: "gone" })");
    client.world().find<Probe>()->surviveSceneLoads();
    journal();
    QQuickItem* root = show(
        R"(Probe { name: "new"; order: -1 }  Node { objectName: "ad"; active: false; Probe { name: "modal" } })");
    // `kept` hears the key before `new`, in spite of the latter's order of -1. The second press
    // comes with the modal active and adds no "back" line at all, because the modal swallows it.
    client.back();
    setActive(findItem(root, "ad"), true);
    client.back();
    EXPECT_THAT(journal(), ElementsAre("gone disable", "gone destroy", "new wake", "new start", "kept back",
                                       "new back", "modal wake", "modal start"));
}

TEST_F(Scene, AnErrorInAHandlerIsCaughtAndTheHandlerGoesOn) {
    show(
        R"(Probe { id: p; name: "p" }  Button { objectName: "b"; onClicked: { p.fail(); p.note("after") } })");
    // `fail` throws out of C++ into QML; the error is recorded and the next statement of the
    // handler still runs.
    client.tap("b");
    EXPECT_THAT(client.takeErrors(), ElementsAre("from a tap"));
    EXPECT_EQ(journal().last(), "p after");
}

TEST_F(Scene, AMissingPieceFailsAtTheLoad) {
    EXPECT_EQ(show("Probe {}"), nullptr);
    EXPECT_TRUE(client.takeErrors().join(' ').contains("Required property name"));
}

TEST_F(Scene, TemplatesMakeLiveObjects) {
    QQuickItem* root = show(R"(property Component row: Label { Probe { name: "row" } })");
    client.world().scenes().instantiate(root->property("row").value<QQmlComponent*>(), root,
                                        {{"text", "hello"}});
    EXPECT_THAT(journal(), ElementsAre("row wake"));
    EXPECT_THAT(client.shownTexts(), ElementsAre("hello"));
}

TEST_F(Scene, SpritesStayWithinTheShippedOnes) {
    Sprites& sprites = client.world().sprites();
    EXPECT_EQ(sprites.render({"icons/minus", {48, 48}, Qt::red}).pixelColor(24, 24), QColor(Qt::red));
    // Neither a folder nor a detour that would lead to a sprite counts as one.
    for (const char* path :
         {"", "icons", "nothing", "icons/../coin", "../sprites/coin", "/coin", ":/assets/sprites/coin"})
        EXPECT_FALSE(sprites.exists(path)) << path;
}

TEST(Worlds, ShareNothing) {
    Simulation simulation;
    TestClient first({.seed = 1, .simulation = &simulation});
    TestClient second({.seed = 2, .simulation = &simulation});
    first.world().preferences().setInt("key", 1);
    first.world().local<Journal>().lines.append("first");
    first.world().create<Probe>();
    simulation.advance(1s);

    EXPECT_FALSE(second.world().preferences().has("key"));
    EXPECT_THAT(second.world().local<Journal>().lines, ElementsAre());
    EXPECT_FALSE(second.world().find<Probe>());
    EXPECT_NE(first.world().deviceId(), second.world().deviceId());
}

namespace {

struct Named {
    QString name;
};

/// Asks, as it goes, whether the world still has a `Named`.
struct Witness {
    World& world;
    std::optional<bool>& sawNamed;
    // Runs while the world that holds it goes down; `sawNamed` lives outside that world and so can
    // still be read afterwards.
    ~Witness() { sawNamed = world.service<Named>() != nullptr; }
};

} // namespace

TEST(Worlds, GiveTheServiceProvidedLastAndNoneThatHasGone) {
    std::optional<bool> sawNamed;
    // The test keeps both alive past the world, so what must be gone below is the world's hold on
    // them, not the objects.
    const auto first = std::make_shared<Named>(Named{"first"});
    const auto second = std::make_shared<Named>(Named{"second"});
    {
        TestClient client;
        World& world = client.world();
        world.provide(std::make_shared<Witness>(Witness{world, sawNamed}));
        EXPECT_EQ(world.service<Named>(), nullptr);
        world.provide(first);
        EXPECT_EQ(world.service<Named>(), first.get());
        world.provide(second);
        EXPECT_EQ(world.service<Named>(), second.get());
    }
    // An empty optional would fail as well, so this also shows that the destructor ran.
    EXPECT_EQ(sawNamed, false);
}

TEST(Worlds, PassOnTheirEngineButNotTheirLanguage) {
    QmlEngines engines;
    const ClientOptions options{.configure = [&](WorldOptions& world) { world.engines = &engines; }};
    const QByteArray body = R"(Label { text: Texts.get("yes") })";
    const QQmlEngine* engine = nullptr;
    {
        TestClient first(options);
        first.world().texts().setLanguage(Localisation::hindi);
        engine = qmlEngine(showQml(first, body));
        EXPECT_THAT(first.shownTexts(), ElementsAre("हाँ"));
    }
    TestClient second(options);
    // The first client has gone, so its engine is free again; the third, made while the second
    // still lives, must get another.
    EXPECT_EQ(qmlEngine(showQml(second, body)), engine);
    EXPECT_THAT(second.shownTexts(), ElementsAre("Yes"));
    second.world().texts().setLanguage(Localisation::hindi);
    // The label changes without a reload, so its binding follows the new world's texts and not
    // those of the engine's first user.
    EXPECT_THAT(second.shownTexts(), ElementsAre("हाँ"));

    TestClient third(options);
    EXPECT_NE(qmlEngine(showQml(third, body)), engine);
    EXPECT_THAT(third.shownTexts(), ElementsAre("Yes"));
}

#include "scene_test.moc"
