#pragma once

#include <QImage>
#include <QQuickItem>

class World;

/// An item that shows an image made for it at the window's pixel size, which looks the same under every
/// renderer. The image is made only when a window draws the item, and again for every new size: animate
/// `scale` instead.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active MEMBER isActive_ NOTIFY activeChanged)

public:
    explicit RasterItem(QQuickItem* parent);

signals:
    void activeChanged();

protected:
    /// `density` is pixels per design unit. A null image shows nothing.
    virtual QImage render(World& world, QSize pixels, qreal density) const = 0;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    bool isActive_ = true;
    qint64 shownImage_ = 0;
};
