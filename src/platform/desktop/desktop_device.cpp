/*
 * Answers the game's questions about the device from the desktop system, the world's options and
 * the profile's stored values. Files and shortcuts are kept in the profile, while the location
 * request only leaves a line in the log.
 */
#include "platform/desktop/desktop_device.hpp"

#include "engine/files.hpp"
#include "engine/parse.hpp"
#include "platform/desktop/desktop_store.hpp"
#include "platform/system/console_log.hpp"

#include <QLocale>
#include <QSysInfo>

void DesktopUtil::printLog(const QString& tag, const QString& message) {
    consoleLog(tag + ": " + message);
}

QString DesktopUtil::getAppDataDir() {
    return World::current().options().dataFolder;
}

QString DesktopUtil::writeFileInExternalStorage(const QString& fileName, const QString& data) {
    const QString path = getExternalStoragePath() + '/' + fileName;
    // The name is checked before anything is written, so a path that is not confined to the folder
    // touches no file. A refusal and a failed write both give an empty string.
    return isConfinedPath(fileName) && writeFileAtomically(path, data.toUtf8()) ? path : QString();
}

QString DesktopUtil::readFileFromExternalStorage(const QString& fileName) {
    const auto content =
        isConfinedPath(fileName) ? readFile(getExternalStoragePath() + '/' + fileName) : std::nullopt;
    // An empty result may mean a refused name, an unreadable file or a file that is empty.
    return content ? QString::fromUtf8(*content) : QString();
}

QString DesktopUtil::getLanguageCode(const QString& language) {
    // Starts after C, which is no real language. The match ignores case, so "hindi" gives "hi",
    // and an unknown name falls through to "en".
    for (int number = QLocale::C + 1; number <= QLocale::LastLanguage; ++number)
        if (const auto candidate = static_cast<QLocale::Language>(number);
            QLocale::languageToString(candidate).compare(language, Qt::CaseInsensitive) == 0)
            return QLocale::languageToCode(candidate);
    return "en";
}

QString DesktopDevice::getAndroidId() {
    const QString key = "androidId";
    Preferences& store = DesktopStore::values();
    // An empty value counts as missing, so the first call stores 16 characters and later calls
    // return the same ones.
    if (store.getString(key).isEmpty())
        store.setString(key, World::current().newSecret().left(16));
    return store.getString(key);
}

QString DesktopDevice::getDeviceModel() {
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::getDeviceManufacturer() {
    return QSysInfo::productType();
}

QString DesktopDevice::getDeviceLanguage() {
    const QLocale::Language language = QLocale::system().language();
    // A system set to the C locale reports English, because "C" would mean nothing as a language
    // name.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

QString DesktopDevice::getCPU_ABI1() {
    return QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::getBuildVersion() {
    return World::current().options().appVersion;
}

void DesktopShortcuts::setDynamicShortcut(const QString& developerData, const QString& title,
                                          const QString& subTitle, const QString& imageName) {
    // The whole object is read, changed and stored again, which keeps the other shortcuts. A
    // repeated developerData replaces its earlier entry.
    Json shortcuts = DesktopStore::object("shortcuts");
    shortcuts[developerData.toStdString()] = {{"title", title}, {"subTitle", subTitle}, {"image", imageName}};
    DesktopStore::setObject("shortcuts", shortcuts);
}

void DesktopLocation::startLocationUpdates() {
    consoleLog("This machine gives no location");
}
