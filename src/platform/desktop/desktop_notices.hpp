#pragma once

#include "platform/desktop/system_dialog.hpp"
#include "platform/plugin/notice_plugin.hpp"

/// Draws toasts and dialogs inside the window. A new one replaces the one that shows.
class DesktopNotices final : public NoticePlugin {
public:
    explicit DesktopNotices(World& world) : world_(world) {}

    void showToast(const QString& text, int duration) override;
    void showDialog(const QString& message, const QString& positive, const QString& negative,
                    const QString& neutral) override;

private:
    World& world_;
    OverlayItem toast_{"SystemToast"};
    Subscription toastEnd_;
    SystemDialog dialog_;
};
