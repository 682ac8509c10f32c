/*
 * Reads and writes item properties by name for behaviours. The text, sprite, checked and active
 * functions all go through one lookup, which throws std::logic_error when the item or the property
 * is missing. Switching an item also settles the current World's lifecycle, and destruction is
 * left to that lifecycle.
 */
#include "engine/scene/items.hpp"

#include "engine/world.hpp"

#include <QMetaProperty>

namespace {

QMetaProperty propertyOf(const QQuickItem* item, const char* name) {
    if (!item)
        throw std::logic_error(std::string("a missing scene object was asked for its ") + name);
    const int index = item->metaObject()->indexOfProperty(name);
    if (index < 0)
        throw std::logic_error(std::string(item->metaObject()->className()) + " \"" +
                               item->objectName().toStdString() + "\" has no property " + name);
    return item->metaObject()->property(index);
}

} // namespace

void setItemProperty(QQuickItem* item, const char* property, const QVariant& value) {
    // The write fails for a read-only property or a value that cannot be converted to the
    // property's type.
    if (!propertyOf(item, property).write(item, value))
        throw std::logic_error("\"" + item->objectName().toStdString() + "\" refuses the value for " +
                               property);
}

QVariant itemProperty(const QQuickItem* item, const char* property) {
    return propertyOf(item, property).read(item);
}

void setActive(QQuickItem* item, bool active) {
    setItemProperty(item, "active", active);
    // Settled here rather than at the next frame, so the caller goes on with the wake, enable and
    // disable calls already made.
    World::current().lifecycle().settle();
}

bool isActive(const QQuickItem* item) {
    return itemProperty(item, "active").toBool();
}

// Null gives false here, not an exception.
bool isShowing(const QQuickItem* item) {
    return item && item->isVisible();
}

void setText(QQuickItem* item, const QString& text) {
    setItemProperty(item, "text", text);
}

void setText(QQuickItem* item, int number) {
    setText(item, QString::number(number));
}

QString textOf(const QQuickItem* item) {
    return itemProperty(item, "text").toString();
}

void setSprite(QQuickItem* item, const QString& source) {
    setItemProperty(item, "source", source);
}

QString spriteOf(const QQuickItem* item) {
    return itemProperty(item, "source").toString();
}

void setChecked(QQuickItem* item, bool checked) {
    setItemProperty(item, "checked", checked);
}

bool isChecked(const QQuickItem* item) {
    return itemProperty(item, "checked").toBool();
}

void destroyItem(QQuickItem* item) {
    World::current().lifecycle().destroyLater(item);
}

// A null root comes back as null through the first test, and a match ends the search before its
// children are looked at.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}
