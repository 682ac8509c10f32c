#pragma once

#include <QObject>
#include <QPointer>

#include <unordered_map>
#include <vector>

class Behaviour;
class World;

/// Knows a `World`'s behaviours and takes each through wake, enable, start, disable and destroy.
class Lifecycle {
public:
    explicit Lifecycle(World& world) : world_(world) {}

    void add(Behaviour* behaviour);
    void remove(Behaviour* behaviour);
    /// Wakes a behaviour that no scene made.
    void adopt(Behaviour* behaviour);
    QObject* find(const QMetaObject& type);

    /// Notes that the behaviour may have become active or inactive.
    void markChanged(Behaviour* behaviour);
    /// Wakes, enables and disables those that have.
    void settle();
    void startPending();
    void updateWants(Behaviour* behaviour);

    bool wantsFrames() const { return !framed_.empty(); }
    bool wantsFixedSteps() const { return !stepped_.empty(); }
    void runFrame();
    void runFixedStep();
    void notifyKey(Qt::Key key);
    void notifyPause(bool paused);
    void notifyQuit();

    /// Takes a behaviour, or an item with all that is in it.
    void destroyLater(QObject* object);
    void destroyPending();
    void destroyNow(QObject* object);

    /// The `World` is going: stops all tasks, and calls no behaviour again.
    void abandon();
    void deleteAll();

private:
    using Handles = std::vector<QPointer<Behaviour>>;

    void reconcile(Behaviour* behaviour);
    Handles takeInOrder(std::vector<Behaviour*>& pending) const;
    Handles inCallOrder() const;
    template <class Call>
    void callLive(const Handles& behaviours, const Call& call);

    World& world_;
    std::vector<Behaviour*> all_; ///< In order of creation.
    std::vector<Behaviour*> changed_;
    std::vector<Behaviour*> unstarted_;
    Handles framed_;
    Handles stepped_;
    std::vector<QPointer<QObject>> doomed_;
    std::unordered_map<const QMetaObject*, Behaviour*> found_;
    bool isAbandoned_ = false;
};
