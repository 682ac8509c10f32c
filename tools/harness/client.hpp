#pragma once

#include "engine/scene/items.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world.hpp"
#include "harness/simulation.hpp"

struct ClientOptions {
    /// Clients of one simulation need different seeds: the guest account comes from it.
    std::uint64_t seed = 1;
    /// Shared with other clients. Without one the client has its own, and its `World` stays the current one.
    Simulation* simulation = nullptr;
    /// Changes the options of each `World` before it is made.
    std::function<void(WorldOptions&)> configure;
    /// Runs in each new `World`.
    std::function<void(World&)> launch;
};

/// A `World` on virtual time with a player's hands and eyes.
///
/// Items go by their `objectName`; "ExitScreen/btnYes" is a "btnYes" somewhere inside an "ExitScreen".
class Client {
public:
    explicit Client(ClientOptions options = {});
    Client(const Client&) = delete;
    virtual ~Client();

    World& world() { return *world_; }
    Simulation& simulation() { return simulation_; }
    MemoryNetwork& network() { return network_; }
    const QString& dataFolder() const { return dataFolder_; }
    QString scene() const { return world_->scenes().activeName(); }

    /// Quits and starts again on the same folder.
    void restart();
    /// Ends the run without warning, as a crash would, and starts again on the same folder.
    void killAndRestart();
    /// What the engine has caught since the last call, in earlier runs too.
    QStringList takeErrors();

    void advance(Seconds time) { simulation_.advance(time); }
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 60s) {
        return simulation_.advanceUntil(condition, limit);
    }

    /// Taps a control that a player could reach: showing, enabled and under no modal. Throws for any other.
    void tap(const QString& path);
    void tap(QQuickItem* control);
    /// Waits for the control to come within reach first.
    void tapWhenReady(const QString& path, Seconds limit = 60s);
    bool canTap(const QString& path) const { return reachable(path) != nullptr; }
    /// Replaces a field's text and leaves the field.
    void type(const QString& path, const QString& text);
    void type(QQuickItem* field, const QString& text);
    void back() { world_->pressBackKey(); }

    /// Every control within reach, text fields included.
    QList<QQuickItem*> controls() const;
    static bool isTextField(const QQuickItem* item) { return item->inherits("QQuickTextInput"); }

    /// The frontmost showing item, covered or not; null when there is none.
    QQuickItem* item(const QString& path) const;
    bool shows(const QString& path) const { return item(path) != nullptr; }
    /// The text of a showing item. Throws when there is none.
    QString text(const QString& path) const;
    QStringList shownTexts() const;

    /// What a window would show now, once entry animations have ended.
    QImage screenshot(QSize size = Scenes::designSize.toSize());

private:
    void start();
    void stop();
    QQuickItem* reachable(const QString& path) const;
    [[noreturn]] void refuse(const QString& what) const;

    ClientOptions options_;
    std::unique_ptr<Simulation> ownSimulation_;
    Simulation& simulation_;
    MemoryNetwork network_;
    QString dataFolder_;
    int runCount_ = 0;
    QStringList errors_;
    std::unique_ptr<World> world_;
    std::optional<World::Scope> scope_;
};
