#pragma once

#include "platform/desktop/system_dialog.hpp"
#include "platform/plugin/notice_plugin.hpp"

/// Draws toasts and dialogs inside the window. A new one replaces the one that shows. A toast sits low on the
/// screen, and higher where it would cover a control.
class DesktopNotices final : public NoticePlugin {
public:
    explicit DesktopNotices(World& world) : world_(world) {}
    ~DesktopNotices() override {
        QObject::disconnect(toastFrames_);
        QObject::disconnect(toastWindowChanges_);
    }

    void showToast(const QString& text, int duration) override;
    void showDialog(const QString& message, const QString& positive, const QString& negative,
                    const QString& neutral) override;

private:
    World& world_;
    /// Moves the toast up, clear of every control within reach, as the screen beneath changes.
    void placeToast();
    /// Places the toast again as each frame of its window begins, once the screen beneath has taken its
    /// layout and before the frame shows it.
    void placeToastInFrames(QQuickItem& toast);

    OverlayItem toast_{"SystemToast"};
    qreal toastHome_ = 0;
    Subscription toastEnd_;
    Subscription toastPlacing_;
    QMetaObject::Connection toastFrames_;
    QMetaObject::Connection toastWindowChanges_;
    QPointer<QQuickItem> framedToast_;
    QPointer<QQuickWindow> toastWindow_;
    SystemDialog dialog_;
};
