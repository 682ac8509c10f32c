#include "platform/desktop/desktop_notices.hpp"

#include "engine/scene/reach.hpp"
#include "engine/scene/scenes.hpp"
#include "platform/plugin/plugin_messages.hpp"

#include <QQuickWindow>

namespace {

constexpr qreal clearance = 12;
constexpr Seconds placingInterval = 100ms;

/// Covering a control hides what a player may want to tap; covering a text only hides what it says.
constexpr qreal controlWeight = 1;
constexpr qreal textWeight = 0.25;

struct Covered {
    QRectF place;
    qreal weight;
};

/// Where each control and each text within reach lies, in the toast's frame.
QList<Covered> itemsAround(const QQuickItem& toast) {
    QList<Covered> places;
    for (const QQuickItem* item : Reach::items(World::current().scenes().stage())) {
        if (item == &toast || toast.isAncestorOf(item))
            continue;
        const bool isControl = item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput");
        const bool isText = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        if (isControl || isText)
            places.append({item->mapRectToItem(toast.parentItem(), item->boundingRect()),
                           isControl ? controlWeight : textWeight});
    }
    return places;
}

/// The height at which the toast covers the least of the controls and then of the texts, the nearest to
/// `home` of equals; a screen full of them still leaves it somewhere out of the way.
qreal clearHeight(const QQuickItem& toast, qreal home) {
    const QList<Covered> items = itemsAround(toast);
    const auto covered = [&](qreal y) {
        const QRectF box(toast.x(), y, toast.width(), toast.height());
        qreal area = 0;
        for (const auto& [place, weight] : items)
            if (const QRectF both = place.intersected(box); !both.isEmpty())
                area += both.width() * both.height() * weight;
        return area;
    };
    const qreal lowest = std::max(home, toast.parentItem()->height() - clearance - toast.height());
    std::vector<qreal> heights{home};
    for (const auto& [place, weight] : items)
        for (const qreal y : {place.top() - clearance - toast.height(), place.bottom() + clearance})
            if (y <= lowest && y >= clearance)
                heights.push_back(y);
    return *std::ranges::min_element(heights, {},
                                     [&](qreal y) { return std::pair(covered(y), std::abs(y - home)); });
}

} // namespace

void DesktopNotices::showToast(const QString& text, int duration) {
    const QQuickItem* toast = toast_.show({{"text", text}});
    toastHome_ = toast ? toast->y() : 0;
    placeToast();
    toastEnd_ = world_.loop().after(duration == 0 ? 2s : 3500ms, TimeBase::Real, [this] {
        toastPlacing_ = {};
        toast_.hide();
    });
}

void DesktopNotices::placeToast() {
    QQuickItem* toast = toast_.item();
    if (!toast)
        return;
    toast->setY(clearHeight(*toast, toastHome_));
    placeToastInFrames(*toast);
    toastPlacing_ = world_.loop().after(placingInterval, TimeBase::Real, [this] { placeToast(); });
}

// What opens in the same frame as the toast, or under it, is laid out only as that frame begins: placed
// by the interval alone, the toast would first show over it.
// A toast shown before its screen has a window follows the window that it gets.
void DesktopNotices::placeToastInFrames(QQuickItem& toast) {
    if (framedToast_ != &toast) {
        QObject::disconnect(toastWindowChanges_);
        toastWindowChanges_ = QObject::connect(&toast, &QQuickItem::windowChanged, &toast, [this, &toast] {
            world_.guard([&] { placeToastInFrames(toast); });
        });
    }
    QQuickWindow* window = toast.window();
    if (framedToast_ == &toast && toastWindow_ == window)
        return;
    QObject::disconnect(toastFrames_);
    framedToast_ = &toast;
    toastWindow_ = window;
    if (!window)
        return;
    toastFrames_ = QObject::connect(window, &QQuickWindow::afterAnimating, &toast, [this, &toast] {
        world_.guard([&] { toast.setY(clearHeight(toast, toastHome_)); });
    });
}

void DesktopNotices::showDialog(const QString& message, const QString& positive, const QString& negative,
                                const QString& neutral) {
    dialog_.show(message, positive, negative, neutral,
                 [](const QString& button) { PluginMessages::send(receiver::dialogClicked, button); });
}
