#pragma once

#include "trace.hpp"
#include "visitor.hpp"

/// Follows one visitor through one online match, and holds what their client did against what it must do.
/// Each check throws when it fails.
class Witness : public QObject {
public:
    Witness(const Run& run, Visitor& visitor, int number);

    bool hasStarted() const { return !matchId_.isEmpty(); }
    Seconds silence() const { return trace_.silence(); }

    /// The wallet, back in the menu: the fee once if the match began, and the prize of the place once.
    void checkCoins(const Meeting& meeting) const;
    /// Without faults: the client came to its result, and saw nobody lose a life.
    void checkUndisturbed() const;
    /// Two clients of one match name the same winner and take different places. Without faults all are in one
    /// match, and saw the same play.
    void checkAgreement(const Witness& other) const;

private:
    void require(bool holds, const QString& what) const;

    const Run& run_;
    Visitor& visitor_;
    int number_;
    Trace trace_;
    int coinsBefore_;
    QString matchId_;
    int seats_ = 0;
    std::optional<int> place_; ///< From 0, for a player who was placed.
    bool hasFinished_ = false; ///< All four pawns came home, so the player saw no later play.
    bool wasAnyLifeLost_ = false;
    QStringList plays_;
};
