#pragma once

#include <QString>

namespace VXPlugins::Utilities {

/// Shortcuts on the app's home-screen icon, on Android devices.
class VXNativeShortcutIconUtil {
public:
    static void AddHomeScreenIcon(const QString& title, const QString& subTitle, const QString& developerData,
                                  const QString& imgName);
    /// The developer data of the shortcut that launched the app, or an empty text.
    static QString GetShortcutIconLaunchValue();
    static void ResetShortcutIconLaunchValue();
};

} // namespace VXPlugins::Utilities
