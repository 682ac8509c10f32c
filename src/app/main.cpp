/*
 * Takes the process from its command line to a running window. `main` parses the arguments, locks
 * the data folder and checks for a display, and a refusal on the way ends in `leave` with a text
 * and an exit code. `play` then builds the server, the application and the world in an order that
 * matters, because locals are destroyed in reverse. The lock belongs to `main`, so it is held
 * until everything in `play` has gone.
 */
#include "app/game.hpp"
#include "app/launch/command_line.hpp"
#include "app/launch/home_server.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/net/real_network.hpp"
#include "engine/scene/game_window.hpp"
#include "engine/world.hpp"
#include "platform/system/system_services.hpp"
#include "server/host/host.hpp"

#include <QGuiApplication>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/eventfd.h>

#include <csignal>
#include <iostream>

namespace {

int leave(const EarlyExit& exit) {
    (exit.exitCode == 0 ? std::cout : std::cerr) << exit.text.toStdString() << '\n';
    return exit.exitCode;
}

int fail(const QString& reason) {
    return leave({"brightreel-ludo: " + reason, 1});
}

bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Turns SIGINT and SIGTERM into a readable descriptor. Blocking them would pass on to a browser that we
/// open.
int catchStopSignals() {
    // Static, so that the handler can use it without a capture, which a plain function pointer
    // cannot carry. The handler only writes to it and leaves the quitting to the event loop.
    static const int descriptor = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { eventfd_write(descriptor, 1); });
    return descriptor;
}

/// Null when it cannot start: the game then plays as it does when any server is down.
std::unique_ptr<server::Host> startBuiltInServer(const QString& profileFolder) try {
    return std::make_unique<server::Host>(
        server::HostOptions{.dataFolder = QFile::encodeName(profileFolder + "/server").toStdString()});
} catch (const std::exception& error) {
    std::cerr << "brightreel-ludo: the built-in server cannot start: " << error.what() << '\n';
    return nullptr;
}

int play(const LaunchOptions& launch, int argc, char** argv) {
    // Caught before the server starts: an early signal stays readable until the notifier below
    // watches the descriptor.
    const int stopSignals = catchStopSignals();
    // Made before the game, so that it stops after it.
    const auto builtInServer = launch.serverUrl.isEmpty() ? startBuiltInServer(launch.dataFolder) : nullptr;
    GameWindow::chooseRenderer();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("brightreel-ludo");
    QGuiApplication::setApplicationDisplayName("Brightreel Ludo");

    // The clock, the network and the speaker are declared before `world`, so they are destroyed
    // after it.
    RealClock clock;
    RealNetwork network;
    Speaker speaker;
    WorldOptions options{.dataFolder = launch.dataFolder,
                         .serverUrl =
                             builtInServer ? QString::fromStdString(builtInServer->url()) : launch.serverUrl,
                         .seed = QRandomGenerator::system()->generate64(),
                         .appVersion = LUDO_VERSION};
#ifndef NDEBUG
    options.isDebugBuild = true;
    options.checksMatches = true;
#endif
    World world(options, clock, network, &speaker);
    const World::Scope scope(world);
    world.errorReported.subscribe(&app, [](const QString& error) { qWarning().noquote() << error; });
    world.quitted.subscribe(&app, [] { QGuiApplication::exit(0); });
    QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &world, &World::quit);

    installSystemServices(world);
    launchGame(world);
    GameWindow window(world);
    window.show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments.append(QString::fromLocal8Bit(argument));
    // This runs before there is an application object, so an early exit needs no display. The
    // generic location does not depend on the application name, which is set only in `play`.
    const auto parsed =
        parseCommandLine(arguments, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (const auto* exit = std::get_if<EarlyExit>(&parsed))
        return leave(*exit);
    const auto& launch = std::get<LaunchOptions>(parsed);

    // The lock file lies in this folder. If the folder cannot be made, `tryLock` fails below and
    // reports it.
    QDir().mkpath(launch.dataFolder);
    QLockFile lock(launch.dataFolder + "/lock");
    // Zero turns off expiry by age, so a long session does not lose its lock to a second copy.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        return fail(lock.error() == QLockFile::LockFailedError
                        ? "the game is already running on " + launch.dataFolder +
                              "; give a second copy its own --data-dir."
                        : "cannot write to " + launch.dataFolder + ".");
    // Comes after the lock, so a second copy on the same folder has left before it gets here.
    if (const auto refusal = claimForServer(launch))
        return fail(*refusal);
    if (!hasDisplay())
        return fail("there is no display to open a window on.");
    // A count of 1 shows Qt the program name alone, as the options have been parsed already.
    return play(launch, 1, argv);
}
