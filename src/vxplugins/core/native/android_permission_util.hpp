#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Utilities {

enum class PermissionResult { PERMISSION_REJECTED = -1, PERMISSION_GRANTED };

struct PermissionData {
    PermissionData() = default;
    /// From one object of the plugin's answer; a missing key reads as null or false.
    explicit PermissionData(const Json& map);

    const QString& Permission() const { return permission; }
    bool IsRationalAsked() const { return isRationalAsked; }
    bool CanShowRationalDialog() const { return canShowRationalDialog; }

    QString permission;
    bool isRationalAsked = false;
    bool isExitClicked = false;
    Json dict;
    QString displayableName;
    QString name;
    bool hasAskedAlready = false;
    bool isRequired = false;
    bool canShowRationalDialog = false;

    JSON_RECORD_AS("displayableName, name, hasAskedAlready, isRequired, canShowRationalDialog, Permission, "
                   "IsRationalAsked, CanShowRationalDialog",
                   displayableName, name, hasAskedAlready, isRequired, canShowRationalDialog, permission,
                   isRationalAsked, canShowRationalDialog)
};

/// Asks for runtime permissions. An instance exists only while an answer is awaited.
class AndroidPermissionUtil : public Behaviour {
    Q_OBJECT

public:
    /// Gets nothing for an unreadable answer.
    using SelectivePermissionRequestCompleteDelegate =
        std::function<void(const std::optional<std::vector<PermissionData>>&)>;

    static constexpr auto PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr auto PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr auto PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr auto PERMISSION_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr auto PERMISSION_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";

    /// Hears the answer to the next two requests; assign it before asking.
    static std::function<void(bool)>& onAllRequiredPermissionGrantedCallback();
    static void AskAndroidPermissionsOnStart();
    /// With no list, the plugin asks for those that it holds optional.
    static void AskOnlyOptionalPermissions(QStringList permissionsToAsk = {});

    static void RequestSelectiveAndroidPermission(const QString& educationalMsg,
                                                  const QString& appSettingDialogMsg,
                                                  const QString& permissionName,
                                                  SelectivePermissionRequestCompleteDelegate callback);
    static void SetInfoForPermissionCallback(const QString& gameObjectName, const QString& functionName);
    static void RequestPermissionForAndroid(const QString& permission, const QString& rationalMsg,
                                            const QString& positiveBtnTxt, const QString& negativeBtnTxt,
                                            const QString& neutralBtnTxt);
    static void RequestPermissionForAndroid(const QString& permission);
    static void CancelOpenedDialog();
    static void OpenAppSettings();

    static bool IsPermissionGranted(const QString& permission);
    static bool CanAskForPermission(const QString& permission);
    static bool CanAskPermissionRational(const QString& permission);
    static bool IsPermissionExistInManifest(const QString& permissionName);
    static bool CanAskPermissionFromUser(const QString& permissionName);
    static bool IsAllRequiredPermissionsGranted();
    static bool CanAskLocationPermissionFromUser();
    static bool IsLocationPermissionGranted();
    static bool IsAllPermissionsGranted(const QStringList& permissions);
    static bool IsAnyPermissionsGranted(const QStringList& permissions);

private:
    static void Initialize();
    void onWake() override;
    void OnAllRequiredPermissionGrantedCallback(const QString& msg);
    void OnSelectivePermissionRequestCallback(const QString& nativeJsonMsg);
    void retire();
};

} // namespace VXPlugins::Utilities
