#include "vxplugins/core/native/android_util.hpp"

#include "platform/plugin/notice_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"

namespace VXPlugins::Utilities {

void AndroidUtil::ShowNativeDialog(const QString& msg, const QString& txtPositiveBtn,
                                   const QString& txtNegativeBtn, const QString& txtNeutralBtn,
                                   onClicked callbackFunction) {
    World::current().local<AndroidUtil>().callback = std::move(callbackFunction);
    AndroidNativeManager::CallStatic(&NoticePlugin::showDialog, msg, txtPositiveBtn, txtNegativeBtn,
                                     txtNeutralBtn);
}

void AndroidUtil::InvokeNativeDialogCallback(DialogButton button) {
    // A copy, because it may show the next dialog.
    if (const onClicked pending = World::current().local<AndroidUtil>().callback)
        pending(button);
}

void AndroidUtil::ShowToast(const QString& msg, ToastDuration duration, ToastPosition) {
    if (World::current().options().platform == RuntimePlatform::Android)
        AndroidNativeManager::CallStatic(&NoticePlugin::showToast, msg, static_cast<int>(duration));
}

} // namespace VXPlugins::Utilities
