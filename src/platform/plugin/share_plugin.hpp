#pragma once

#include <QString>

/// The share sheet. `targets` are package names, separated by commas. Each share answers
/// `receiver::shareComplete` with the chosen target, or `receiver::shareDismiss`.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;

    virtual void OnSocialShareText(const QString& text, const QString& title, const QString& targets) = 0;
    virtual void OnSocialShareImageText(const QString& text, const QString& title, const QString& filePath,
                                        const QString& targets) = 0;
    virtual void OnSocialShareVideoText(const QString& text, const QString& title, const QString& filePath,
                                        const QString& targets) = 0;
    virtual bool isPackageInstalled(const QString& package) = 0;
};
