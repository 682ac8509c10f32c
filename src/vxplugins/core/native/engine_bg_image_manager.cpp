#include "vxplugins/core/native/engine_bg_image_manager.hpp"

#include "platform/plugin/overlay_plugins.hpp"
#include "platform/system/app_folders.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

struct BackgroundState {
    QPointer<EngineBGImageManager> instance;
};

bool reachesBackgroundPlugin(const QString& operation) {
    if (!DeviceInfoManager::isEditor() && DeviceInfoManager::GetPlatform() == Plateform::None)
        consoleLog("EngineBGImage " + operation + " will work on Device only, not supported platform");
    return DeviceInfoManager::isAndroidDevice();
}

void showKeptImage() {
    if (reachesBackgroundPlugin("ShowImage"))
        AndroidNativeManager::CallStatic(&BackgroundImagePlugin::showBackgroudImage);
}

Task handOverImage(QString name, bool shouldShow,
                   EngineBGImageManager::onImageInitializationComplete callback) {
    co_await nextFrame(TimeBase::Real);
    const auto bytes = readFile(appFolders().streamingAssets + "/VantoraGamesPlugins/" + name);
    VXPluginsLogs::LogImportant(
        (bytes ? "Read Image Successfully: " : "Error in reading image: Cannot read ") + name);
    if (reachesBackgroundPlugin("InitBackgroundImage"))
        AndroidNativeManager::CallStatic(&BackgroundImagePlugin::initializeBackgroundImage,
                                         bytes.value_or(QByteArray()));
    if (callback)
        callback(bytes.has_value());
    if (shouldShow)
        showKeptImage();
}

} // namespace

EngineBGImageManager* EngineBGImageManager::GetInstance() {
    auto& instance = World::current().local<BackgroundState>().instance;
    if (!instance)
        instance = World::current().create<EngineBGImageManager>();
    return instance;
}

void EngineBGImageManager::ShowImage(const QString& imgName) {
    if (!DeviceInfoManager::isAndroidDevice() ||
        AndroidNativeManager::CallStatic(&BackgroundImagePlugin::isImageAlreadyInitialized))
        showKeptImage();
    else
        GetInstance()->startTask(handOverImage(imgName, true, nullptr));
}

void EngineBGImageManager::InitializeImage(const QString& imgName, onImageInitializationComplete callback) {
    GetInstance()->startTask(handOverImage(imgName, false, std::move(callback)));
}

void EngineBGImageManager::HideAndDestroyImage() {
    if (EngineBGImageManager* manager =
            std::exchange(World::current().local<BackgroundState>().instance, nullptr)) {
        manager->stopAllTasks();
        manager->destroy();
    }
    if (reachesBackgroundPlugin("HideImage"))
        AndroidNativeManager::CallStatic(&BackgroundImagePlugin::hideBackgroudImage);
}

} // namespace VXPlugins
