#pragma once

#include "engine/json.hpp"
#include "match/turns/match_events.hpp"
#include "run.hpp"

/// Listens to one client's board, and prints what it does when the run is traced.
class Trace : public QObject {
public:
    Trace(const Run& run, Client& client, int clientNumber = 0);
    /// Ends a match that is still open, as quit.
    ~Trace() override;

    /// Set once the match has ended.
    std::optional<MatchOutcome> outcome() const { return outcome_; }
    const std::vector<Colour>& ranks() const { return ranks_; }
    /// How long ago the board last did anything.
    Seconds silence() const { return client_.simulation().clock().now() - lastEvent_; }

private:
    void start();
    void end(MatchOutcome outcome, const std::vector<Colour>& ranks);
    void write(const char* event, const Json& details);

    const Run& run_;
    Client& client_;
    int clientNumber_;
    std::optional<Ticks> startTime_;
    Ticks lastEvent_;
    std::optional<MatchOutcome> outcome_;
    std::vector<Colour> ranks_;
};
