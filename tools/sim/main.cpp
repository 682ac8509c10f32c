/*
 * Turns the command line into a request and plays its matches one after another in a mode looked
 * up by name. The modes put themselves into their map before main starts, so the lookup and the
 * list in the usage text both follow from what is linked in. A match that throws is reported with
 * its seed and counted, and the next one still runs. The exit code is 0 for success or help, 1 if
 * a match failed and 2 for a bad command line.
 */
#include "engine/parse.hpp"
#include "harness/headless_app.hpp"
#include "run.hpp"

#include <QCommandLineParser>

#include <iostream>

namespace {

constexpr auto usage =
    R"(Usage: ludo-sim --mode MODE [--players 2|3|4] [--seed S] [--matches M] [--set VARIABLE=VALUE]... [--trace]
                [--humans H] [--faults] [--logs DIR]
Plays whole matches through the real game, on virtual time. Match number m, from 0, has the seed S + m.
--trace prints each roll, move and capture as JSON. Against the computer and online there are 2 or 4 players.
Online and among friends, H clients go from the menu to the result. Bots fill a table; friends, at least two,
start with those who came. --faults adds broken links, stalls, pauses, idleness and quits. --logs keeps each
client's log. The monkey takes M walks of 2,000 random deeds through the whole game instead; --trace lists them.
)";

struct Request {
    const Mode* mode;
    Run first;
    int matches;
};

// Unreadable numbers get a fallback that the checks below refuse: players become 0, which is under
// 2, and the seed counts as -1 there. Refusing a bad number of humans is left to the mode's own
// test.
std::optional<Request> readRequest(const QCommandLineParser& parser) {
    const auto mode = Mode::all().find(parser.value("mode"));
    const auto seed = parseInt64(parser.value("seed"));
    const int matches = parseInt(parser.value("matches")).value_or(0);
    Run run{.seed = static_cast<std::uint64_t>(seed.value_or(0)),
            .players = parseInt(parser.value("players")).value_or(0),
            .humans = parseInt(parser.value("humans")).value_or(0),
            .hasFaults = parser.isSet("faults"),
            .isTraced = parser.isSet("trace"),
            .logFolder = parser.value("logs")};
    for (const QString& setting : parser.values("set")) {
        // The name must not be empty, so the sign has to stand at index 1 or later. Only the first
        // one splits: a=b=c sets a to b=c.
        if (setting.indexOf('=') < 1)
            return std::nullopt;
        run.variables[setting.section('=', 0, 0)] = setting.section('=', 1);
    }
    const bool isValid = parser.positionalArguments().isEmpty() && mode != Mode::all().end() &&
                         seed.value_or(-1) >= 0 && matches > 0 && run.players >= 2 && run.players <= 4 &&
                         mode->second->accepts(run);
    return isValid ? std::optional(Request{mode->second, run, matches}) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // Most bindings run once, as their scenes are made: compiling the script of the rest to machine code
    // costs more than it saves. Forcing the interpreter instead would also leave aside the bindings that the
    // build compiled.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", "2147483647");
    const HeadlessApp app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"mode", {}, "MODE"},
                       {"players", {}, "N", "2"},
                       {"humans", {}, "H", "1"},
                       {"seed", {}, "S", "1"},
                       {"matches", {}, "M", "1"},
                       {"set", {}, "VARIABLE=VALUE"},
                       {"logs", {}, "DIR"},
                       QCommandLineOption("faults"),
                       QCommandLineOption("trace"),
                       QCommandLineOption("help")});
    const auto request = parser.parse(QCoreApplication::arguments()) ? readRequest(parser) : std::nullopt;
    if (const bool isHelp = parser.isSet("help"); isHelp || !request) {
        std::ostream& out = isHelp ? std::cout : std::cerr;
        out << usage << "Modes:";
        for (const auto& [name, mode] : Mode::all())
            out << ' ' << name.toStdString();
        out << '\n';
        return isHelp ? 0 : 2;
    }

    Seconds played{};
    int failures = 0;
    // Match and seed rise together: with --seed 7 the third match has number 2 and seed 9, so
    // --seed 9 plays it again alone.
    for (Run run = request->first; run.match < request->matches; ++run.match, ++run.seed) {
        try {
            played += request->mode->play(run);
        } catch (const std::exception& error) {
            std::cerr << "ludo-sim: seed " << run.seed << ": " << error.what() << '\n';
            ++failures;
        }
    }
    // A trace goes to standard output too, so the summary is left out then to keep that output
    // pure JSON.
    if (!request->first.isTraced)
        std::cout << request->matches - failures << " of " << request->matches
                  << " matches played to the end in " << std::llround(played.count()) << " virtual seconds\n";
    return failures == 0 ? 0 : 1;
}
