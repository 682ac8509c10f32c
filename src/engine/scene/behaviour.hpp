#pragma once

#include "engine/scene/items.hpp"
#include "engine/scene/scene_properties.hpp"
#include "engine/time/task.hpp"
#include "engine/world.hpp"

#include <QQmlParserStatus>
#include <QQuickItem>

/// Sends every call from QML through `World::guard`, since an exception must not unwind through the QML
/// engine.
class GuardedObject : public QObject {
public:
    World& world() const { return world_; }
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    World& world_ = World::current();
    bool isGuarded_ = false;
};

/// Game logic with a life cycle. Declared inside an `Item`, it is active while that item shows; made by
/// `World::create`, it is always active and outlives scenes.
///
/// It wakes at its first activation and starts before its first frame. In a new scene all wakes precede all
/// starts, each by `order` and then as declared. Deactivation stops its tasks, but not its delayed calls.
class Behaviour : public GuardedObject,
#ifdef Q_MOC_RUN // The QML tools cannot see through a base without a meta-object.
                  public QObject,
#endif
                  public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(int order MEMBER order_)

public:
    Behaviour();
    ~Behaviour() override;

    /// The scene object that the behaviour sits in, or null.
    QQuickItem* item() const {
        return item_;
    }
    bool isActiveAndEnabled() const {
        return isLive_;
    }
    void setEnabled(bool enabled);
    /// Takes the behaviour out of its scene and keeps it for the run.
    void surviveSceneLoads();
    /// Removes the behaviour at the end of the frame.
    void destroy();

    void startTask(Task task) {
        tasks_.start({}, std::move(task));
    }
    void startTask(std::string name, Task task) {
        tasks_.start(std::move(name), std::move(task));
    }
    void stopTask(std::string_view name) {
        tasks_.stop(name);
    }
    void stopAllTasks() {
        tasks_.stopAll();
    }
    bool isTaskRunning(std::string_view name) const {
        return tasks_.isRunning(name);
    }

    /// Delayed and repeating calls, on game time.
    void invoke(std::string name, Seconds delay, std::function<void()> callback);
    void invokeRepeating(std::string name, Seconds delay, Seconds period, std::function<void()> callback);
    void cancelInvoke(std::string_view name) {
        calls_.stop(name);
    }
    void cancelAllInvokes() {
        calls_.stopAll();
    }
    bool isInvoking(std::string_view name) const {
        return calls_.isRunning(name);
    }

protected:
    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    /// `onFrame` and `onLateFrame` come only while asked for, and keep the frame loop awake: switch them off
    /// when nothing moves. The same goes for `onFixedStep`.
    void setWantsFrames(bool wants);
    void setWantsFixedSteps(bool wants);
    virtual void onFrame(Seconds /*elapsed*/) {}
    virtual void onLateFrame() {}
    virtual void onFixedStep() {}

    /// Asked first, newest behaviour first: true keeps the press from everyone else.
    virtual bool swallowsBackKey() {
        return false;
    }
    /// Every active behaviour hears the press: those that outlive scenes, then those of the scene.
    virtual void onBackKey() {}
    virtual void onKey(Qt::Key /*key*/) {}

private:
    friend class Lifecycle;
    void classBegin() override {}
    void componentComplete() override;

    QPointer<QQuickItem> item_;
    TaskRunner tasks_{world()};
    TaskRunner calls_{world()};
    int order_ = 0;
    Seconds lastFrame_{};
    bool isComplete_ = false;
    bool isEnabled_ = true;
    bool wasActive_ = false;
    bool isLive_ = false;
    bool isAwake_ = false;
    bool isStarted_ = false;
    bool isDestroyed_ = false;
    bool wantsFrames_ = false;
    bool wantsFixedSteps_ = false;
};
