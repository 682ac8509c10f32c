/*
 * Turns changes in completion, visibility and enabling into ordered calls on behaviours. Changed
 * behaviours queue up until settle reconciles them, and those that go live before they have
 * started wait in a second queue for startPending. Only live and started ones join the lists that
 * frames and fixed steps run through. Callbacks may create, switch or delete behaviours, so calls
 * go over separate lists of guarded pointers, and the queues are drained until empty. Destruction
 * is queued too, and tells all members before it deletes the object.
 */
#include "engine/scene/lifecycle.hpp"

#include "engine/scene/behaviour.hpp"

namespace {

template <class List>
bool contains(const List& list, const Behaviour* behaviour) {
    return std::find(list.begin(), list.end(), behaviour) != list.end();
}

bool belongsTo(const Behaviour* behaviour, QObject* object) {
    const auto* root = qobject_cast<QQuickItem*>(object);
    const QQuickItem* item = behaviour->item();
    return behaviour == object || (root && item && (root == item || root->isAncestorOf(item)));
}

} // namespace

void Lifecycle::add(Behaviour* behaviour) {
    all_.push_back(behaviour);
}

void Lifecycle::remove(Behaviour* behaviour) {
    for (auto* list : {&all_, &changed_, &unstarted_})
        std::erase(*list, behaviour);
    for (auto* list : {&framed_, &stepped_})
        std::erase(*list, behaviour);
    // One behaviour may be cached under several base types, so the whole cache goes.
    found_.clear();
}

void Lifecycle::adopt(Behaviour* behaviour) {
    behaviour->isComplete_ = true;
    reconcile(behaviour);
}

// Only hits are cached: a miss is searched again next time, so a behaviour added later is found.
QObject* Lifecycle::find(const QMetaObject& type) {
    if (const auto cached = found_.find(&type); cached != found_.end())
        return cached->second;
    for (Behaviour* behaviour : all_)
        if (!behaviour->isDestroyed_ && behaviour->metaObject()->inherits(&type))
            return found_[&type] = behaviour;
    return nullptr;
}

void Lifecycle::markChanged(Behaviour* behaviour) {
    if (isAbandoned_ || contains(changed_, behaviour))
        return;
    changed_.push_back(behaviour);
    world_.loop().requestFrame();
}

Lifecycle::Handles Lifecycle::takeInOrder(std::vector<Behaviour*>& pending) const {
    Handles taken;
    // Walking all_ drops duplicates and gives creation order, which the stable sort keeps among
    // equal order_: A 1, B 0, C 1 become B, A, C.
    for (Behaviour* behaviour : all_)
        if (contains(pending, behaviour))
            taken.emplace_back(behaviour);
    pending.clear();
    std::ranges::stable_sort(taken, {}, [](const auto& behaviour) { return behaviour->order_; });
    return taken;
}

Lifecycle::Handles Lifecycle::inCallOrder() const {
    Handles ordered(all_.begin(), all_.end());
    std::ranges::stable_sort(ordered, {}, [](const auto& behaviour) {
        // False sorts before true, so behaviours without an item are called first.
        return std::pair(behaviour->item() != nullptr, behaviour->order_);
    });
    return ordered;
}

void Lifecycle::settle() {
    // Reconciling can mark further behaviours, hence the loop; a handle goes null if an earlier
    // callback deleted its behaviour.
    while (!changed_.empty())
        for (const auto& behaviour : takeInOrder(changed_))
            if (behaviour)
                reconcile(behaviour);
}

void Lifecycle::reconcile(Behaviour* behaviour) {
    // Evaluated anew at each use, because onWake may have changed the answer.
    const auto isActive = [behaviour] {
        return behaviour->isComplete_ && !behaviour->isDestroyed_ &&
               (!behaviour->item_ || behaviour->item_->isVisible());
    };
    if (isAbandoned_)
        return;
    // The exchange runs only when active, so a behaviour wakes once, and not before it first
    // shows.
    if (isActive() && !std::exchange(behaviour->isAwake_, true)) {
        behaviour->wasActive_ = true;
        world_.guard([=] { behaviour->onWake(); });
    }
    // Tasks stop when activity ends, but not when only isEnabled_ is cleared.
    if (std::exchange(behaviour->wasActive_, isActive()) && !isActive())
        behaviour->tasks_.stopAll();

    const bool isLive = isActive() && behaviour->isEnabled_;
    if (std::exchange(behaviour->isLive_, isLive) == isLive)
        return;
    if (isLive && !behaviour->isStarted_) {
        unstarted_.push_back(behaviour);
        world_.loop().requestFrame();
    }
    updateWants(behaviour);
    world_.guard([=] { isLive ? behaviour->onEnable() : behaviour->onDisable(); });
}

void Lifecycle::startPending() {
    for (settle(); !unstarted_.empty(); settle())
        callLive(takeInOrder(unstarted_), [this](Behaviour& behaviour) {
            // A behaviour switched off and on by another's onStart can be queued again before its
            // own turn; this lets its onStart run once.
            if (std::exchange(behaviour.isStarted_, true))
                return;
            updateWants(&behaviour);
            behaviour.onStart();
        });
}

void Lifecycle::updateWants(Behaviour* behaviour) {
    // First, so that the loop knows from when on fixed steps are owed.
    world_.loop().schedule();
    const auto setMember = [behaviour](Handles& list, bool wants) {
        const bool isMember = wants && behaviour->isLive_ && behaviour->isStarted_;
        if (isMember == contains(list, behaviour))
            return false;
        if (isMember)
            list.emplace_back(behaviour);
        else
            std::erase(list, behaviour);
        return true;
    };
    // Time counts from joining the list, so the first onFrame does not include the time spent
    // asleep.
    if (setMember(framed_, behaviour->wantsFrames_))
        behaviour->lastFrame_ = world_.gameTime();
    setMember(stepped_, behaviour->wantsFixedSteps_);
    world_.loop().schedule();
}

template <class Call>
void Lifecycle::callLive(const Handles& behaviours, const Call& call) {
    // Tested just before each call, since an earlier one may have deleted or disabled this
    // behaviour.
    for (const auto& behaviour : behaviours)
        if (behaviour && behaviour->isLive_)
            world_.guard([&] { call(*behaviour); });
}

void Lifecycle::runFrame() {
    const Handles framed = framed_;
    const Seconds now = world_.gameTime();
    callLive(framed, [now](Behaviour& behaviour) {
        if (behaviour.wantsFrames_)
            behaviour.onFrame(now - std::exchange(behaviour.lastFrame_, now));
    });
    callLive(framed, [](Behaviour& behaviour) { behaviour.onLateFrame(); });
}

void Lifecycle::runFixedStep() {
    callLive(Handles(stepped_), [](Behaviour& behaviour) {
        if (behaviour.wantsFixedSteps_)
            behaviour.onFixedStep();
    });
}

void Lifecycle::notifyKey(Qt::Key key) {
    startPending();
    if (key != Qt::Key_Escape)
        return callLive(inCallOrder(), [key](Behaviour& behaviour) { behaviour.onKey(key); });

    bool isSwallowed = false;
    // Asks the newest first and, once one swallows the key, asks no other.
    callLive(Handles(all_.rbegin(), all_.rend()),
             [&](Behaviour& behaviour) { isSwallowed = isSwallowed || behaviour.swallowsBackKey(); });
    if (!isSwallowed) {
        // Only those active now: a screen that the press opens does not hear it too.
        Handles listeners = inCallOrder();
        std::erase_if(listeners, [](const auto& behaviour) { return !behaviour->isLive_; });
        callLive(listeners, [](Behaviour& behaviour) { behaviour.onBackKey(); });
    }
}

void Lifecycle::notifyPause(bool paused) {
    startPending();
    callLive(inCallOrder(), [paused](Behaviour& behaviour) { behaviour.onPause(paused); });
}

void Lifecycle::notifyQuit() {
    callLive(inCallOrder(), [](Behaviour& behaviour) { behaviour.onQuit(); });
}

void Lifecycle::destroyLater(QObject* object) {
    doomed_.emplace_back(object);
    world_.loop().requestFrame();
}

void Lifecycle::destroyPending() {
    // Destroying one object may doom others, which then go in the same call. An object doomed
    // twice is null the second time.
    while (!doomed_.empty())
        for (const auto& object : std::exchange(doomed_, {}))
            if (object)
                destroyNow(object);
}

void Lifecycle::destroyNow(QObject* object) {
    Handles members = inCallOrder();
    std::erase_if(members, [object](const auto& behaviour) { return !belongsTo(behaviour, object); });
    // All hear of the end while all can still be found.
    for (const auto& behaviour : members) {
        if (behaviour)
            behaviour->isEnabled_ = false;
        // Reconciling one that never woke could wake it here, so only woken ones are disabled and
        // told.
        if (behaviour && behaviour->isAwake_)
            reconcile(behaviour);
        if (behaviour && behaviour->isAwake_)
            world_.guard([&] { behaviour->onDestroy(); });
    }
    for (const auto& behaviour : members) {
        if (!behaviour)
            continue;
        // Marked only after the last onDestroy, so that find can still return any of them until
        // then.
        behaviour->isDestroyed_ = true;
        behaviour->tasks_.stopAll();
        behaviour->calls_.stopAll();
    }
    // A cached hit is returned without a look at isDestroyed_, so the cache has to go.
    found_.clear();
    delete object;
}

void Lifecycle::abandon() {
    isAbandoned_ = true;
    for (Behaviour* behaviour : std::vector(all_)) {
        behaviour->tasks_.stopAll();
        behaviour->calls_.stopAll();
    }
}

void Lifecycle::deleteAll() {
    // Ends only because a deleted behaviour leaves all_ by way of remove; the newest goes first.
    while (!all_.empty())
        delete all_.back();
}
