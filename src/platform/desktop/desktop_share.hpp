#pragma once

#include "platform/plugin/share_plugin.hpp"

/// A desktop has no share sheet: the text goes to the clipboard, and a toast says so.
class DesktopShare final : public SharePlugin {
public:
    void OnSocialShareText(const QString& text, const QString& title, const QString& targets) override;
    void OnSocialShareImageText(const QString& text, const QString& title, const QString&,
                                const QString& targets) override {
        OnSocialShareText(text, title, targets);
    }
    void OnSocialShareVideoText(const QString& text, const QString& title, const QString&,
                                const QString& targets) override {
        OnSocialShareText(text, title, targets);
    }
    bool isPackageInstalled(const QString&) override { return false; }
};
