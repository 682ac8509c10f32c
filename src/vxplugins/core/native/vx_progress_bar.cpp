#include "vxplugins/core/native/vx_progress_bar.hpp"

#include "platform/plugin/overlay_plugins.hpp"
#include "platform/system/app_folders.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins {

using namespace Utilities;

namespace {

bool reachesProgressPlugin(const QString& operation) {
    if (!DeviceInfoManager::isEditor() && DeviceInfoManager::GetPlatform() == Plateform::None)
        VXPluginsLogs::Log(operation + " not supported platform");
    return DeviceInfoManager::isAndroidDevice();
}

QStringList numberedImages(const QString& stem, int count) {
    QStringList paths;
    for (int index = 0; index < count; ++index)
        paths.append(VXProgressBar::GetImagePath(stem + QString::number(index) + ".png"));
    return paths;
}

} // namespace

template <class Plugin>
void NativeProgressBar<Plugin>::place(ProgressBarPosition layoutPosition, int padding) {
    constexpr const char* names[] = {"RIGHT_TOP", "RIGHT_BOTTOM", "LEFT_TOP", "LEFT_BOTTOM", "CENTER"};
    auto& bar = World::current().local<NativeProgressBar>();
    bar.position_ = names[static_cast<int>(layoutPosition)];
    bar.padding_ = padding;
}

template <class Plugin>
void NativeProgressBar<Plugin>::ShowProgressBar() {
    const auto& bar = World::current().local<NativeProgressBar>();
    void (Plugin::*show)(const QString&, int) = &Plugin::showProgressBar;
    if (reachesProgressPlugin("ShowProgressBar"))
        AndroidNativeManager::CallStatic(show, bar.position_, bar.padding_);
}

template <class Plugin>
void NativeProgressBar<Plugin>::HideProgressBar() {
    void (Plugin::*hide)() = &Plugin::hideProgressBar;
    if (reachesProgressPlugin("HideProgressBar"))
        AndroidNativeManager::CallStatic(hide);
}

template <class Plugin>
bool NativeProgressBar<Plugin>::IsImagesAlredyInitialized() {
    bool (Plugin::*ask)() = &Plugin::isImagesAlreadyInitialized;
    if (reachesProgressPlugin("IsImagesAlredyInitialized"))
        return AndroidNativeManager::CallStatic(ask);
    return DeviceInfoManager::isEditor() || !isIOSFamily(DeviceInfoManager::GetPlatform());
}

template <class Plugin>
QString NativeProgressBar<Plugin>::GetImagePath(const QString& imageName) {
    const bool isAbsolute =
        DeviceInfoManager::GetPlatform() == Plateform::IOS && !DeviceInfoManager::isEditor();
    return (isAbsolute ? appFolders().streamingAssets + '/' : QString()) +
           "VantoraGamesPlugins/ProgressBar/" + imageName;
}

template class NativeProgressBar<FrameProgressPlugin>;
template class NativeProgressBar<CircleProgressPlugin>;

void VXProgressBar::ShowFrameProgressBar(ProgressBarPosition layoutPosition, int totalImagesNumber,
                                         int timeInSecToCompleteAnimation, int padding) {
    place(layoutPosition, padding);
    if (!IsImagesAlredyInitialized()) {
        if (totalImagesNumber > 0)
            SetImageDataInNativePlugin(numberedImages("", totalImagesNumber), timeInSecToCompleteAnimation);
        else
            VXPluginsLogs::Log("VXprogressBar.ShowFrameProgressBar()->>totalImagesNumber should be greater "
                               "than 0, current: " +
                               QString::number(totalImagesNumber));
    }
    ShowProgressBar();
}

void VXProgressBar::SetImageDataInNativePlugin(const QStringList& imageNames,
                                               int timeInSecToCompleteAnimation) {
    if (reachesProgressPlugin("SetImageDataInNativePlugin"))
        AndroidNativeManager::CallStatic(&FrameProgressPlugin::setImageAndLayoutForFrameProgressBar,
                                         timeInSecToCompleteAnimation, imageNames.join(','));
}

void VXProgressBar_Circle::ShowProgressBar(ProgressBarPosition layoutPosition, int imageToRotateCount,
                                           const QList<RotationDirection>& rotationDirection,
                                           int rotateDegreeConstant, int padding) {
    place(layoutPosition, padding);
    if (!IsImagesAlredyInitialized())
        SetImageDataInNativePlugin(
            imageToRotateCount > 0 ? numberedImages("loading_rotate_", imageToRotateCount)
                                   : QStringList(GetImagePath("loading_rotate.png")),
            GetImagePath("loading_not_rotate.png"), rotationDirection, rotateDegreeConstant);
    ShowProgressBar();
}

void VXProgressBar_Circle::SetImageDataInNativePlugin(const QStringList& imagePathsToRotate,
                                                      const QString& imagePathNotToRotate,
                                                      const QList<RotationDirection>& rotationDirectionArr,
                                                      int rotateDegreeConstant) {
    QList<int> directions;
    for (const RotationDirection direction : rotationDirectionArr)
        directions.append(static_cast<int>(direction));
    const auto fromPaths = qOverload<const QStringList&, const QString&, const QList<int>&, int>(
        &CircleProgressPlugin::setImagesAndLayout);
    if (reachesProgressPlugin("SetImageDataInNativePlugin"))
        AndroidNativeManager::CallStatic(fromPaths, imagePathsToRotate, imagePathNotToRotate, directions,
                                         rotateDegreeConstant);
}

void VXProgressBar_Circle::setImagesAndLayout(const QByteArray& imageToRotate,
                                              const QByteArray& imageNotToRotate) {
    const auto fromBytes =
        qOverload<const QByteArray&, const QByteArray&>(&CircleProgressPlugin::setImagesAndLayout);
    if (reachesProgressPlugin("SetImageDataInNativePlugin"))
        AndroidNativeManager::CallStatic(fromBytes, imageToRotate, imageNotToRotate);
}

} // namespace VXPlugins
