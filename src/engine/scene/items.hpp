#pragma once

#include <QQuickItem>

// How behaviours drive scene objects. Each of these throws for an item that is null or lacks the property, so
// a scene that does not fit its behaviour is a reported error and not a silent one.

/// The item's own switch, its `active` property. Behaviours inside it wake or fall asleep before this
/// returns.
void setActive(QQuickItem* item, bool active);
bool isActive(const QQuickItem* item);
/// Whether the item is there and active, and so are all above it.
bool isShowing(const QQuickItem* item);

void setText(QQuickItem* item, const QString& text);
void setText(QQuickItem* item, int number);
QString textOf(const QQuickItem* item);

void setSprite(QQuickItem* item, const QString& source);
QString spriteOf(const QQuickItem* item);

void setChecked(QQuickItem* item, bool checked);
bool isChecked(const QQuickItem* item);

void setItemProperty(QQuickItem* item, const char* property, const QVariant& value);
QVariant itemProperty(const QQuickItem* item, const char* property);

/// Removes the item at the end of the frame.
void destroyItem(QQuickItem* item);

/// `root` itself or its first descendant of that name, depth first; null when there is none.
QQuickItem* findItem(QQuickItem* root, const QString& name);
