#include "platform/system/image_codec.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

Task ReadDataFromFilePath(QString path, std::function<void(const QImage&)> callback) {
    const QString prefix = "ReadDataFromFilePath()->>";
    VXPluginsLogs::Log(prefix + "File Path: " + path);
    QImage image;
    if (Util::IsFileExist(path)) {
        co_await nextFrame(TimeBase::Real);
        image = Util::LoadTextureFromFile(path);
    }
    if (image.isNull())
        VXPluginsLogs::Log(prefix + "Error in Reading Images for Path: " + path);
    if (callback)
        callback(image);
    else
        VXPluginsLogs::Log(prefix + "OnReadOperationComplete callback is null for path: " + path);
}

} // namespace

QImage Util::LoadTextureFromFile(const QString& filePath) {
    if (!IsFileExist(filePath)) {
        VXPluginsLogs::Log("LoadTextureFromFile()->>Image does not exist for path: " + filePath);
        return {};
    }
    const QImage image = decodeImage(ReadFile_Bytes(filePath));
    if (image.isNull())
        VXPluginsLogs::LogException("Not a picture: " + filePath);
    return image;
}

bool Util::SaveTextureInLocalStorage(const QImage& texture, const QString& filePath) {
    if (filePath.isEmpty()) {
        VXPluginsLogs::Log("FileName is null");
        return false;
    }
    const QByteArray bytes = encodeImage(texture, filePath.contains(".png") ? "PNG" : "JPEG");
    return !bytes.isEmpty() && WriteFile(filePath, bytes);
}

void Util::LoadImageFromFilePath(const QString& path, std::function<void(const QImage&)> callback) {
    VXEngineManager::StartTask(ReadDataFromFilePath(path, std::move(callback)));
}

QString Util::ImageFileName(const QString& baseName, const QString& url) {
    const QString extension = url.section('.', -1);
    return baseName + '.' + (extension == "jpeg" || extension == "png" ? extension : "jpg");
}

int Util::GetTextureFormat() {
    return DeviceInfoManager::GetPlatform() == Plateform::IOS ? 31 : 59;
}

} // namespace VXPlugins::Utilities
