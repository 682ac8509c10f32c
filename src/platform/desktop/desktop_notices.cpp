#include "platform/desktop/desktop_notices.hpp"

#include "platform/plugin/plugin_messages.hpp"

void DesktopNotices::showToast(const QString& text, int duration) {
    toast_.show({{"text", text}});
    toastEnd_ = world_.loop().after(duration == 0 ? 2s : 3500ms, TimeBase::Real, [this] { toast_.hide(); });
}

void DesktopNotices::showDialog(const QString& message, const QString& positive, const QString& negative,
                                const QString& neutral) {
    dialog_.show(message, positive, negative, neutral,
                 [](const QString& button) { PluginMessages::send(receiver::dialogClicked, button); });
}
