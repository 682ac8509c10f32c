/*
 * Ties a behaviour to its `World`: it registers with the lifecycle when built, finds its item once
 * QML completes it, and marks itself whenever something that decides its activity changes. Delayed
 * calls are coroutines kept in `calls_`, apart from the tasks.
 */
#include "engine/scene/behaviour.hpp"

#include <QQmlEngine>

namespace {

Task callOnce(Seconds delay, std::function<void()> callback) {
    co_await wait(delay);
    callback();
}

Task callRepeatedly(Seconds delay, Seconds period, std::function<void()> callback) {
    co_await wait(delay);
    while (true) {
        // Guarded inside the loop, so that an exception held back there does not end the
        // repetition.
        World::current().guard(callback);
        co_await wait(period);
    }
}

} // namespace

// Each generated qt_metacall asks its base first, so this sees every call before its method runs. It repeats
// the call under guard, lets the repeat through, and reports the original as handled.
int GuardedObject::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    // The exchange clears the flag as the repeat passes, so a further call made by the method
    // itself is guarded again.
    if (call != QMetaObject::InvokeMetaMethod || std::exchange(isGuarded_, false))
        return QObject::qt_metacall(call, id, arguments);
    world_.guard([&] {
        isGuarded_ = true;
        qt_metacall(call, id, arguments);
    });
    // A negative id tells the generated overrides that nothing is left to run; otherwise the
    // method would run twice.
    return -1;
}

Behaviour::Behaviour() {
    world().lifecycle().add(this);
}

Behaviour::~Behaviour() {
    world().lifecycle().remove(this);
}

void Behaviour::componentComplete() {
    item_ = qobject_cast<QQuickItem*>(parent());
    if (item_)
        connect(item_, &QQuickItem::visibleChanged, this, [this] { world().lifecycle().markChanged(this); });
    isComplete_ = true;
    world().lifecycle().markChanged(this);
}

void Behaviour::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    world().lifecycle().markChanged(this);
    world().lifecycle().settle();
}

void Behaviour::surviveSceneLoads() {
    if (item_)
        disconnect(item_, nullptr, this, nullptr);
    item_ = nullptr;
    // Without a parent, the item's destruction no longer deletes this object, and C++ ownership
    // keeps the QML engine from collecting it.
    setParent(nullptr);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Behaviour::destroy() {
    world().lifecycle().destroyLater(this);
}

void Behaviour::invoke(std::string name, Seconds delay, std::function<void()> callback) {
    calls_.start(std::move(name), callOnce(delay, std::move(callback)));
}

void Behaviour::invokeRepeating(std::string name, Seconds delay, Seconds period,
                                std::function<void()> callback) {
    calls_.start(std::move(name), callRepeatedly(delay, period, std::move(callback)));
}

void Behaviour::setWantsFrames(bool wants) {
    // Only a real change reaches the lifecycle, so repeating the same wish costs nothing there.
    if (std::exchange(wantsFrames_, wants) != wants)
        world().lifecycle().updateWants(this);
}

void Behaviour::setWantsFixedSteps(bool wants) {
    if (std::exchange(wantsFixedSteps_, wants) != wants)
        world().lifecycle().updateWants(this);
}
