/*
 * Lets online code run in tests without a menu: choices of colour or player count are stored and
 * passed on to the watchers before the call returns, while errors and counters stay in public
 * fields for the test to read through get(), which needs provideTo() first.
 */
#pragma once

#include "engine/world.hpp"
#include "online/online_host.hpp"

#include <QObject>
#include <QPointer>

#include <vector>

/// Online's host without the menu around it: it keeps a set-up of its own, takes every choice at once as the
/// menu would, and counts the rest.
struct FakeOnlineHost final : OnlineHost {
    static void provideTo(World& world) { world.provide<OnlineHost>(std::make_shared<FakeOnlineHost>()); }
    static FakeOnlineHost& get() { return static_cast<FakeOnlineHost&>(OnlineHost::get()); }

    void playClick() override { ++clicks; }
    void logTap(const char*) override {}
    void showLoading() override { isLoading = true; }
    void hideLoading() override { isLoading = false; }
    void showError(const QString&, const QString& message) override { errors.push_back(message); }
    void goBack() override { ++backs; }
    void leaveOnline(const QString&) override { ++leaves; }
    void shareInvite() override { ++shares; }

    void showSetUp() override {}
    void hideSetUp() override {}
    void endSetUp() override {}
    Task goOnFromSetUp() override { co_return; }
    void chooseNormalBoard() override {}
    // Forgets the colour but keeps the player count, and tells no watcher.
    void handOverSetUp() override { colour.reset(); }

    int playerCount() const override { return players; }
    // Changes the count silently, unlike choosePlayerCount(): after setPlayerCount(2) and
    // choosePlayerCount(3), `players` is 3, `chosenCounts` holds just 3 and the watchers ran once.
    void setPlayerCount(int count) override { players = count; }
    void choosePlayerCount(int count) override {
        chosenCounts.push_back(count);
        players = count;
        setUpChanged();
    }
    void presetPlayerCount(int count) override { choosePlayerCount(count); }
    std::optional<Colour> chosenColour() const override { return colour; }
    std::optional<Colour> markedColour() const override { return colour; }
    void chooseColour(Colour chosen) override {
        colour = chosen;
        setUpChanged();
    }
    void watchSetUp(QObject* watcher, std::function<void()> changed) override {
        watchers.push_back({watcher, std::move(changed)});
    }

    void setUpChanged() const {
        // A callback must not call watchSetUp(), since growing the vector here would invalidate
        // the loop's iterators and references.
        for (const auto& [watcher, changed] : watchers)
            if (watcher)
                changed();
    }

    int players = 4;
    std::optional<Colour> colour;
    std::vector<int> chosenCounts;
    std::vector<QString> errors;
    // The QPointer turns null when its watcher is destroyed, so setUpChanged() then skips the
    // callback; the entry itself stays in the list.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers;
    bool isLoading = false;
    int clicks = 0;
    int backs = 0;
    int leaves = 0;
    int shares = 0;
};
