#pragma once

#include <QString>

/// The plugin's log, folders and shared storage.
class UtilPlugin {
public:
    virtual ~UtilPlugin() = default;

    virtual void printLog(const QString& tag, const QString& message) = 0;
    virtual void setDebugFlag(bool isOn) = 0;
    virtual QString getAppDataDir() = 0;
    virtual QString getExternalStoragePath() = 0;
    /// The path written, or null.
    virtual QString writeFileInExternalStorage(const QString& fileName, const QString& data) = 0;
    virtual QString readFileFromExternalStorage(const QString& fileName) = 0;
    virtual bool isAppInPinnedMode() = 0;
    /// "hi" for "Hindi".
    virtual QString getLanguageCode(const QString& language) = 0;
};
