/*
 * Passes texts, pictures and videos to the share plugin, together with the list of target apps,
 * which is read from the config file at each share. The sharing methods are static and need no
 * instance. The plugin's answers do: the object that `Initialize` makes subscribes to them when it
 * wakes and raises them as the two public events.
 */
#include "meta/share/vx_social_share.hpp"

#include "engine/files.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/config_file.hpp"
#include "platform/plugin/plugin_messages.hpp"
#include "platform/plugin/share_plugin.hpp"
#include "platform/system/clipboard.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/plugins_manager.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QQuickWindow>

namespace {

using VXPlugins::Utilities::AndroidNativeManager;

// Gives the app names joined by commas, with spaces and line breaks taken out: "a, b" becomes
// "a,b" and "a" becomes "a,". An unreadable file is logged and gives nullopt, on which the callers
// share nothing.
std::optional<QString> shareTargets() {
    QString targets = VXPlugins::PluginsManager::GetFileData(VXSocialShare::socialFileName);
    if (targets.isNull()) {
        logUnusableConfig(VXSocialShare::socialFileName);
        return std::nullopt;
    }
    targets = targets.simplified().remove(' ');
    // The plugin expects a comma even after a lone name.
    return targets.contains(',') ? targets : targets + ',';
}

} // namespace

void VXSocialShare::onWake() {
    // `event` is captured by reference. That holds because both events live in the `World`'s own
    // storage and not in this call. Null answers are dropped.
    const auto forward = [this](const PluginReceiver& answer, const Event<const QString&>& event) {
        PluginMessages::to(answer).subscribe(this, [&event](const QString& text) {
            if (!text.isNull())
                event(text);
        });
    };
    forward(receiver::shareComplete, onPlatformSelect());
    forward(receiver::shareDismiss, onSocialShareClose());
}

void VXSocialShare::ShareTextToAll(const QString& textMessage, const QString& title) {
    if (const auto targets = shareTargets())
        AndroidNativeManager::CallStatic(&SharePlugin::OnSocialShareText, textMessage, title, *targets);
}

void VXSocialShare::ShareImageToAll(const QByteArray& png, const QString& textMessage, const QString& title) {
    // The plugin takes the picture itself where it would take a path.
    if (const auto targets = shareTargets())
        AndroidNativeManager::CallStatic(&SharePlugin::OnSocialShareImageText, textMessage, title,
                                         QString::fromLatin1(png.toBase64()), *targets);
}

void VXSocialShare::ShareVideoToAll(const QString& filePath, const QString& textMessage,
                                    const QString& title) {
    if (const auto targets = shareTargets())
        AndroidNativeManager::CallStatic(&SharePlugin::OnSocialShareVideoText, textMessage, title, filePath,
                                         *targets);
}

// The texts are taken by value because the task goes on after the caller's strings may be gone.
// With no window, or if the PNG cannot be written, nothing is shared.
Task VXSocialShare::CaptureScreenShot(QString textMessage, QString title) {
    co_await nextFrame();
    QQuickWindow* window = World::current().scenes().stage()->window();
    QBuffer png;
    if (window && window->grabWindow().convertToFormat(QImage::Format_RGB888).save(&png, "PNG"))
        ShareImageToAll(png.data(), textMessage, title);
}

bool VXSocialShare::SaveSnapShot(const QByteArray& png) {
    // `path()` gives the parent folder: for "/p/data" the picture goes under "/p/Documents".
    const QString profile = QFileInfo(World::current().options().dataFolder).path();
    return writeFileAtomically(profile + "/Documents/SocialShare/SocialShare.png", png);
}

void VXSocialShare::CopyTextToClipboard(const QString& content) {
    clipboard().setText(content);
}

bool VXSocialShare::checkPackageAppIsPresent(const QString& package) {
    return AndroidNativeManager::CallStatic(&SharePlugin::isPackageInstalled, package);
}
