#pragma once

#include "engine/net/memory_network.hpp"
#include "harness/simulated_server.hpp"

#include <QTemporaryDir>

/// What simulated machines share: one virtual clock, one internet, and a folder that goes when they do.
class Simulation {
public:
    /// The host that a client takes for its server.
    static inline const QString serverHost = QStringLiteral("ludo.test");

    Simulation();

    VirtualClock& clock() { return clock_; }
    MemoryInternet& internet() { return internet_; }
    /// The game's server, on `serverHost`. There is none until this is first called.
    SimulatedServer& server();
    /// A new, empty folder.
    QString makeFolder();

    void advance(Seconds time);
    /// Advances until the condition holds; false when `limit` passed first.
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 60s);

private:
    QTemporaryDir folder_;
    int folderCount_ = 0;
    VirtualClock clock_;
    MemoryInternet internet_{clock_};
    std::optional<SimulatedServer> server_;
};
