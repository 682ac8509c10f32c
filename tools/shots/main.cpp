/*
 * Walks the chosen areas one after another, each in a Tour of its own, so none inherits another's
 * state. The areas enter Area::all() through static objects built before main runs, and the map
 * yields them sorted by name. Errors are printed per area and make the exit code 1, while wrong
 * usage gives 2.
 */
#include "harness/headless_app.hpp"
#include "tour.hpp"

#include <QCommandLineParser>

#include <iostream>

namespace {

constexpr auto usage = "Usage: ludo-shots DIR [--language English|Hindi] [--area NAME]...\n"
                       "Walks the game by taps and saves a PNG of every screen and popup.\n";

// An exception ends the walk but not the program: its text is added after the errors that the game
// had already caught.
QStringList walk(void (*steps)(Tour&), const QString& prefix, const QString& language) {
    Tour tour(prefix, language);
    try {
        steps(tour);
    } catch (const std::exception& error) {
        return tour.takeErrors() << error.what();
    }
    return tour.takeErrors();
}

} // namespace

int main(int argc, char** argv) {
    const HeadlessApp app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"language", {}, "NAME", Localisation::english}, {"area", {}, "NAME"}});
    const bool isParsed = parser.parse(QCoreApplication::arguments());
    const QString language = parser.value("language");
    const QStringList wanted = parser.values("area");
    // With no area named, all_of holds for the empty list, and the loop below then takes every
    // area.
    if (!isParsed || parser.positionalArguments().size() != 1 ||
        (language != Localisation::english && language != Localisation::hindi) ||
        !std::ranges::all_of(wanted, [](const QString& area) { return Area::all().contains(area); })) {
        std::cerr << usage << "Areas:";
        for (const auto& [area, steps] : Area::all())
            std::cerr << ' ' << area.toStdString();
        std::cerr << '\n';
        return 2;
    }

    const QDir folder(parser.positionalArguments().first());
    folder.mkpath(".");
    int exitCode = 0;
    for (const auto& [area, steps] : Area::all()) {
        if (!wanted.isEmpty() && !wanted.contains(area))
            continue;
        // The prefix joins folder and area, so the menu's first picture becomes
        // "DIR/menu-01-home.png".
        for (const QString& error : walk(steps, folder.filePath(area), language)) {
            std::cerr << "ludo-shots: " << area.toStdString() << ": " << error.toStdString() << '\n';
            exitCode = 1;
        }
    }
    return exitCode;
}
