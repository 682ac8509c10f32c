#pragma once

#include "engine/scene/behaviour.hpp"
#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Location {

struct VXLocation {
    double longitude = 0;
    double latitude = 0;
    QString name, countryCode, country, postalAddress, postalCode, administrativeArea, subAdministrativeArea;
    QString locality, subLocality, throughFare, subThroughFare;

    JSON_RECORD(longitude, latitude, name, countryCode, country, postalAddress, postalCode,
                administrativeArea, subAdministrativeArea, locality, subLocality, throughFare, subThroughFare)
};

struct LocationPopupParams {
    QString permissionDisabledTitle, permissionDisabledMsg, serviceDisabledTitle, serviceDisabledMsg;
    QString appSettingsEducationalMsg, appSettingText, settingsText, cancelText, okText;
};

/// Asks for the location permission. This game reads no location on a phone: there the service counts as off
/// and the permission as refused, whatever the player answers.
class VXLocationManager : public Behaviour {
    Q_OBJECT

public:
    using Callback = std::function<void(bool isServiceEnabled, bool isPermissionGranted)>;

    static VXLocationManager* Initialize();
    static VXLocation GetUserLocation() { return Initialize()->lastKnownLocation; }
    static bool IsLocationPermissionGranted();
    static bool IsLocationServiceEnabled();
    /// Calls back at most once, and only in the editor, on Android and on Amazon.
    static void AskForLocationPermissionAndService(const LocationPopupParams& popupMessagesParams,
                                                   Callback callback);

private:
    void onWake() override;
    void CallGameCallback();

    VXLocation lastKnownLocation;
    Callback callbackToGame;
};

} // namespace VXPlugins::Location
