#include "platform/desktop/desktop_notices.hpp"

#include "engine/scene/reach.hpp"
#include "engine/scene/scenes.hpp"
#include "platform/plugin/plugin_messages.hpp"

namespace {

constexpr qreal clearance = 12;
constexpr Seconds placingInterval = 100ms;

/// Where each control within reach lies, in the toast's frame.
QList<QRectF> controlsAround(const QQuickItem& toast) {
    QList<QRectF> places;
    for (const QQuickItem* item : Reach::items(World::current().scenes().stage()))
        if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput"))
            places.append(item->mapRectToItem(toast.parentItem(), item->boundingRect()));
    return places;
}

/// The lowest height, `home` or above, at which the toast covers no control; `home` when there is none.
qreal clearHeight(const QQuickItem& toast, qreal home) {
    const QList<QRectF> controls = controlsAround(toast);
    const auto isClear = [&](qreal y) {
        const QRectF box(toast.x(), y, toast.width(), toast.height());
        return std::ranges::none_of(controls, [&](const QRectF& control) { return control.intersects(box); });
    };
    std::vector<qreal> heights{home};
    for (const QRectF& control : controls)
        heights.push_back(control.top() - clearance - toast.height());
    std::ranges::sort(heights, std::greater());
    const auto found =
        std::ranges::find_if(heights, [&](qreal y) { return y <= home && y >= clearance && isClear(y); });
    return found == heights.end() ? home : *found;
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
    toastPlacing_ = world_.loop().after(placingInterval, TimeBase::Real, [this] { placeToast(); });
}

void DesktopNotices::showDialog(const QString& message, const QString& positive, const QString& negative,
                                const QString& neutral) {
    dialog_.show(message, positive, negative, neutral,
                 [](const QString& button) { PluginMessages::send(receiver::dialogClicked, button); });
}
