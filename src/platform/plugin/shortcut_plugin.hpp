#pragma once

#include <QString>

/// Shortcuts on the app's home-screen icon.
class ShortcutPlugin {
public:
    virtual ~ShortcutPlugin() = default;

    virtual void setDynamicShortcut(const QString& developerData, const QString& title,
                                    const QString& subTitle, const QString& imageName) = 0;
    /// The developer data of the shortcut that launched the app.
    virtual QString getClickedShortIconId() = 0;
    virtual void resetClickedShortIconValueInPref() = 0;
};
