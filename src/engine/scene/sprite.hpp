#pragma once

#include <QColor>
#include <QQuickItem>

/// Shows a picture of `Sprites`. It is rendered only when a window draws it, at that window's pixel size, so
/// animate its `scale` and not its width or height.
class Sprite : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER isActive_ NOTIFY activeChanged)
    Q_PROPERTY(QString source MEMBER source_ NOTIFY sourceChanged)
    Q_PROPERTY(QColor colour MEMBER colour_ NOTIFY lookChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)

public:
    enum Fill { Fit, Stretch, Crop };
    Q_ENUM(Fill)

    explicit Sprite(QQuickItem* parent = nullptr);

signals:
    void activeChanged();
    void sourceChanged();
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    bool isActive_ = true;
    QString source_;
    QColor colour_ = Qt::white;
    Fill fill_ = Fit;
    qreal radius_ = 0;
    qint64 shownImage_ = 0;
};
