#pragma once

#include "engine/scene/behaviour.hpp"

/// Shares through the platform's share sheet, with the apps that "SocialShareConfig.txt" lists. Without that
/// file nothing is shared.
class VXSocialShare : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto socialFileName = "SocialShareConfig.txt";

    /// Makes the receiver of the plugin's answers.
    static void Initialize() { World::current().create<VXSocialShare>(); }
    /// With the app that the player chose.
    static Event<const QString&>& onPlatformSelect() { return World::current().local<Events>().selected; }
    static Event<const QString&>& onSocialShareClose() { return World::current().local<Events>().closed; }

    static void ShareTextToAll(const QString& textMessage, const QString& title);
    static void ShareImageToAll(const QByteArray& png, const QString& textMessage, const QString& title);
    static void ShareVideoToAll(const QString& filePath, const QString& textMessage, const QString& title);
    static Task CaptureScreenShot(QString textMessage, QString title);
    /// Writes "Documents/SocialShare/SocialShare.png" beside the data folder.
    static bool SaveSnapShot(const QByteArray& png);
    static void CopyTextToClipboard(const QString& content);
    static bool checkPackageAppIsPresent(const QString& package);

private:
    struct Events {
        Event<const QString&> selected;
        Event<const QString&> closed;
    };

    void onWake() override;
};
