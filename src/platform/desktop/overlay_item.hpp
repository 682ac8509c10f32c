#pragma once

#include <QPointer>
#include <QQuickItem>

/// At most one item of a QML type of this module, above every scene.
class OverlayItem {
public:
    explicit OverlayItem(const char* type) : type_(type) {}

    /// Replaces the item that shows.
    QQuickItem* show(const QVariantMap& properties);
    void hide();
    bool isShown() const { return !item_.isNull(); }
    QQuickItem* item() const { return item_; }

private:
    const char* type_;
    QPointer<QQuickItem> item_;
};
