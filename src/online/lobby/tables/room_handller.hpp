#pragma once

#include "engine/scene/behaviour.hpp"
#include "online/lobby/tables/bet_table.hpp"

/// The list of bet tables for the chosen number of players. It is fetched anew each time it shows.
class RoomHandller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, loadingScreen)
    /// One map for each table: "name", "fee" and the "prizes" that its match pays.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    QVariantList entries() const;
    Q_INVOKABLE void choose(int entry);

signals:
    void entriesChanged();

private:
    void onEnable() override;
    Task FetchBettingPrice();

    std::vector<BetTable> tables_;
    bool isForTwo_ = true;
};
