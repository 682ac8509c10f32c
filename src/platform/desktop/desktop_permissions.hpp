/*
 * Declares a permission plugin that keeps its answers in the desktop store, so the object itself
 * holds only the manifest, a receiver and the dialog. Requests for several permissions are asked
 * in turn and end in one common message. A request for a single one replies with a record of that
 * permission, either to the receiver passed along or to the one set beforehand.
 */
#pragma once

#include "engine/json.hpp"
#include "platform/desktop/system_dialog.hpp"
#include "platform/plugin/permission_plugin.hpp"

/// Asks in a dialog and remembers the answer. Two refusals are final until the app's settings undo them.
class DesktopPermissions final : public PermissionPlugin {
public:
    /// The game needs none, so a player is never asked.
    struct Manifest {
        // These alone decide whether the common message reports a grant.
        QStringList required;
        QStringList optional;
    };

    // With the default, empty manifest askPermissions reports a grant at once, since no required
    // permission is missing.
    explicit DesktopPermissions(Manifest manifest = {}) : manifest_(std::move(manifest)) {}

    bool isPermissionGranted(const QString& permission) override;
    bool isPermissionExistInManifest(const QString& permission) override;
    bool canAskForPermission(const QString& permission) override;
    bool canAskPermissionRational(const QString& permission) override;
    bool isAllRequiredPermissionsGranted() override;

    // The required ones come first.
    void askPermissions() override { askInTurn(manifest_.required + manifest_.optional); }
    void askOnlyOptionalPermissions(const QString& namesJson, bool askOnlyOnce) override;
    void askSelectivePermission(const PluginReceiver& receiver, const QString& educationalMessage,
                                const QString& settingsMessage, const QString& permission) override;

    // Has to come before requestForPermission, whose reply goes to the receiver held at the time
    // of the answer.
    void setInfoForPermissionCallback(const PluginReceiver& receiver) override { receiver_ = receiver; }
    void requestForPermission(const QString& permission, const QString& rationale, const QString& positive,
                              const QString& negative, const QString& neutral) override;
    void askForPermission(const QString& permission) override {
        // With no texts given, `ask` words the question and the allow and deny buttons itself; the
        // neutral text stays empty.
        requestForPermission(permission, {}, {}, {}, {});
    }

    void cancelPermissionDialog() override { dialog_.hide(); }
    void openAppSettings() override;

private:
    /// Empty texts are filled with the system's own.
    struct Question {
        QString message, positive, negative, neutral;
    };

    void ask(const QString& permission, const Question& question, const std::function<void()>& done);
    void askInTurn(QStringList permissions);
    Json recordOf(const QString& permission);

    Manifest manifest_;
    PluginReceiver receiver_;
    SystemDialog dialog_;
};
