#include "vxplugins/core/vx_plugins_logs.hpp"

#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"

#include <QFile>
#include <QLocale>
#include <QScopedValueRollback>

namespace VXPlugins::Utilities {

namespace {

const QString linePrefix = "VX_Logger: ";

struct LogState {
    bool isVXPluginsDebugOn = false;
    QString logData;
    QString logFilePath;
    QFile writerStrem;
    bool isOpening = false;
};

LogState& logState() {
    return World::current().local<LogState>();
}

void Log_Native(const QString& line) {
    if (DeviceInfoManager::isEditor())
        consoleLog(line);
    else if (DeviceInfoManager::isAndroidDevice())
        AndroidNativeManager::NativeLog(line);
}

void WriteLogDataToFile(LogState& log, const QString& line) {
    if (log.isOpening)
        return;
    if (log.logFilePath.isEmpty()) {
        const QString time = QLocale::c().toString(World::current().localTime(), "dddd_H_m_s");
        log.logFilePath = Util::CombinePersistancePath("/LogFiles/Log_" + time + ".txt");
        const QString countKey = "log_file_count";
        VXPlayerPref::SetInt(countKey, VXPlayerPref::GetInt(countKey) % std::numeric_limits<int>::max() + 1);
    }
    // A new build deletes the log folder while the file is open.
    if (!log.writerStrem.isOpen() || !QFile::exists(log.logFilePath)) {
        const QScopedValueRollback opening(log.isOpening, true);
        Util::CreateDirectory(log.logFilePath);
        log.writerStrem.close();
        log.writerStrem.setFileName(log.logFilePath);
        if (!log.writerStrem.open(QIODevice::Append | QIODevice::Unbuffered))
            return consoleLog("Cannot write " + log.logFilePath);
    }
    log.writerStrem.write(line.toUtf8() + '\n');
}

} // namespace

QString VXPluginsLogs::Log(const QString& message) {
    LogState& log = logState();
    if (log.isVXPluginsDebugOn && !message.isNull()) {
        const QString line = linePrefix + message;
        WriteLogDataToFile(log, line);
        Log_Native(line);
        log.logData = line;
    }
    return log.logData;
}

void VXPluginsLogs::LogImportant(const QString& message) {
    Log_Native(logState().logData = linePrefix + message);
}

bool VXPluginsLogs::DebugLogEnabled() {
    return logState().isVXPluginsDebugOn;
}

void VXPluginsLogs::setDebugLogEnabled(bool isOn) {
    if (isAndroidFamily(DeviceInfoManager::GetPlatform()))
        AndroidNativeManager::SetNativeLogs(isOn);
    logState().isVXPluginsDebugOn = isOn;
}

bool VXPluginsLogs::SaveServerResponse(const QString& fileName, const QString& data) {
    if (!DebugLogEnabled())
        return true;
    const QString stem = Util::CombinePersistancePath("/Debug_Data/" + fileName);
    Util::DeleteFileRegex(stem);
    return Util::WriteFile(stem + '_' + Util::GetTimeStampWithDate() + ".txt", data, false);
}

void VXPluginsLogs::Destroy() {
    consoleLog("Destroy Called for VantoraAPILogs");
    LogState& log = logState();
    log.writerStrem.close();
    if (!log.isVXPluginsDebugOn && !DeviceInfoManager::isEditor())
        Util::DeleteFile(log.logFilePath);
}

} // namespace VXPlugins::Utilities
