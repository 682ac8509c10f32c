/*
 * Runs the developer scenes against a private server and a temporary profile, by hand or as an
 * unattended tour. `main` sets up the folder, the host, the application and the `World` in that
 * order, launches the scenes and enters Qt's event loop. Events from the world end that loop, and
 * errors left in the world then turn the exit code into 1.
 */
#include "app_state/game_states.hpp"
#include "dev/dev_scenes.hpp"
#include "engine/net/real_network.hpp"
#include "engine/scene/game_window.hpp"
#include "engine/scene/scenes.hpp"
#include "server/host/host.hpp"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr auto usage = R"(Usage: ludo-dev [--tour]

Opens the developer scenes, on a profile and a server that are thrown away at the end.
  --tour  Open each scene in turn and leave; fails if any of them reports an error.
)";

Task tour() {
    World& world = World::current();
    world.errorReported.subscribe(&world, [](const QString&) { QGuiApplication::exit(1); });
    for (const char* name : devScenes) {
        world.scenes().load(name);
        co_await waitRealTime(200ms);
    }
    // The last scene loaded starts the game afresh, so the tour waits for that start to reach the
    // main menu before it quits.
    while (world.scenes().activeName() != scene::MainMenu)
        co_await waitRealTime(200ms);
    world.requestQuit();
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view argument = argc == 2 ? argv[1] : "";
    const bool isTour = argument == "--tour";
    // Two or more arguments leave `argument` empty and so end with the usage text and code 2;
    // `--help` alone gives 0.
    if (argc > 1 && !isTour) {
        std::cerr << usage;
        return argument == "--help" ? 0 : 2;
    }
    // Declared before the host and the world, so that it is destroyed after them and the folder
    // outlives its users.
    const QTemporaryDir profile;
    if (!profile.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const server::Host host({.dataFolder = QFile::encodeName(profile.filePath("server")).toStdString()});

    GameWindow::chooseRenderer();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName("Brightreel Ludo: developer scenes");
    QLoggingCategory::setFilterRules("ludo.platform=true");
    RealClock clock;
    RealNetwork network;
    World world({.dataFolder = profile.path(),
                 .serverUrl = QString::fromStdString(host.url()),
                 .seed = QRandomGenerator::system()->generate64(),
                 .isDebugBuild = true,
                 .checksMatches = true,
                 .appVersion = LUDO_VERSION},
                clock, network);
    const World::Scope scope(world);
    world.errorReported.subscribe(&app, [](const QString& error) { qWarning().noquote() << error; });
    world.quitted.subscribe(&app, [] { QGuiApplication::exit(0); });

    launchDevScenes(world);
    if (isTour)
        world.create<Behaviour>()->startTask(tour());
    GameWindow window(world);
    window.show();
    const int exitCode = QGuiApplication::exec();
    // `exit` does nothing before the loop runs, so an error during the launch would not change the
    // exit code without this check.
    return world.takeErrors().isEmpty() ? exitCode : 1;
} catch (const std::exception& error) {
    std::cerr << "ludo-dev: " << error.what() << '\n';
    return 1;
}
