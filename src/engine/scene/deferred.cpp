/*
 * Makes a delegate beside this item as soon as the item is complete, visible, and has a parent and
 * a valid context; completion and becoming visible both try, so it does not matter which comes
 * last.
 */
#include "engine/scene/deferred.hpp"

#include <QQmlContext>
#include <QQmlInfo>

#include <memory>

void Deferred::componentComplete() {
    QQuickItem::componentComplete();
    makeOnceShown();
}

void Deferred::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        makeOnceShown();
}

void Deferred::makeOnceShown() {
    if (wasShown_ || !isComponentComplete() || !isVisible() || !delegate_ || !parentItem())
        return;
    QQmlContext* context = delegate_->creationContext();
    context = context ? context : qmlContext(this);
    // A scene that is being taken apart shows what it hid as it goes: that is no showing.
    if (!context || !context->isValid())
        return;
    // Set before the creation starts, so a nested visibility change cannot make a second one; a
    // delegate that fails is not tried again either.
    wasShown_ = true;
    std::unique_ptr<QObject> object(delegate_->beginCreate(context));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    // Placed before completeCreate, so completion handlers find the item already in the scene.
    if (item) {
        item->setParent(this);
        item->setParentItem(parentItem());
        item->stackAfter(this);
    }
    if (object)
        delegate_->completeCreate();
    if (!item) {
        qmlWarning(this) << "makes no item: " << delegate_->errorString();
        return;
    }
    static_cast<void>(object.release()); // this item owns it now
}
