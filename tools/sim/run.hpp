#pragma once

#include "harness/client.hpp"

#include <map>

/// One match to simulate. It has a world of its own, so its seed alone replays it.
struct Run {
    int match = 0;
    std::uint64_t seed = 1;
    int players = 2;
    int humans = 1;
    bool hasFaults = false;
    bool isTraced = false;
    QString logFolder; ///< Where to keep the logs of online clients; empty for nowhere.
    std::map<QString, QString> variables;

    /// For the client of that number: a seed of its own, and the variables.
    ClientOptions clientOptions(int client = 0, Simulation* simulation = nullptr) const;
    /// A random source that no other `purpose` of this run shares.
    std::uint64_t seedFor(int purpose) const;
};

/// A kind of match. Each is a constant in a source file of its own, and registers itself.
struct Mode {
    using Accepts = bool (*)(const Run&);
    /// Gives the virtual time that it took. Throws on a stall or a caught error.
    using Play = Seconds (*)(const Run&);

    Mode(const QString& name, Accepts accepts, Play play);
    static std::map<QString, const Mode*>& all();

    Accepts accepts;
    Play play;
};

/// Throws what the client's engine has caught.
void requireNoErrors(Client& client);
