/*
 * Holds the fixed texts for analytics data, grouped in namespaces by the kind of record they
 * belong to. Each constant is a `const char*`, so `==` between two of them compares addresses;
 * turn one side into a string type to compare the text. The words follow no single style of
 * spelling, so use the constants and do not retype the texts.
 */
#pragma once

/// The words of the VXA analytics, which the framework and its native library share.
namespace VXPlugins::VXA {

namespace VXAEvents {
// Two styles stand side by side here: `application_resume` with underscores and `firstLaunch` in
// camel case.
inline constexpr auto EVENT_RESUME = "application_resume";
inline constexpr auto EVENT_PAUSE = "application_pause";
inline constexpr auto EVENT_NEW_SESSION = "new_session";
inline constexpr auto EVENT_FIRST_LAUNCH = "firstLaunch";
inline constexpr auto EVENT_GAME_LAUNCH = "gameLaunch";
} // namespace VXAEvents

namespace VXAEventKeys {
// A constant and its text can differ by more than case: `SUB_EVENT_NAME` is `Subevent`, without
// the last word.
inline constexpr auto NAME = "Name";
inline constexpr auto TIME_STAMP = "Timestamp";
inline constexpr auto SUB_EVENT_NAME = "Subevent";
inline constexpr auto CURRENCY_TYPE = "CurrencyType";
inline constexpr auto CURRENCY_VALUE = "CurrencyValue";
inline constexpr auto ACCOUNT_BALANCE = "AccountBalance";
inline constexpr auto REFERRAL_URL = "ReferralUrl";
inline constexpr auto NETWORK_STATUS = "NetworkStatus";
inline constexpr auto OFFLINE = "offline";
inline constexpr auto ONLINE = "online";
} // namespace VXAEventKeys

/// Of the service's configuration.
namespace VXAKeys {
inline constexpr auto STATUS = "status";
inline constexpr auto ENABLED = "enabled";
inline constexpr auto BULK_VXA_EVENT_CAP = "bulkVxaEventCap";
inline constexpr auto OFFLINE_EVENT_LIMIT = "offlineEventLimit";
// Lower case throughout, unlike `eventFilterVersion` below.
inline constexpr auto STATUS_VERSION = "statusversion";
inline constexpr auto MESSAGE = "message";
inline constexpr auto URL_VXA = "vxaUrl";
inline constexpr auto EVENT_FILTER_VERSION = "eventFilterVersion";
inline constexpr auto VALID_EVENTS = "events";
inline constexpr auto VALID_EVENT_NAME = "eventName";
inline constexpr auto VALID_SUB_EVENTS = "subEvents";
inline constexpr auto VALID_SUB_EVENT_NAME = "subEventName";
} // namespace VXAKeys

/// Of an upload's description of the device.
namespace InfoKeys {
inline constexpr auto DEVICE_ID = "DeviceID";
inline constexpr auto VENDOR_ID = "IdentifierForVendor";
inline constexpr auto DEVICE_UNIQUE_ID = "UniqueIdentifier";
// The two MAC texts differ in form as well: `MACId` and `MAC_SHA1`.
inline constexpr auto MAC_ID = "MACId";
inline constexpr auto MAC_SHA1 = "MAC_SHA1";
inline constexpr auto PLATEFORM = "Platform";
inline constexpr auto DEVICE = "Device";
inline constexpr auto SESSIONS = "Sessions";
inline constexpr auto GAME_VERSION = "GameVersion";
inline constexpr auto GAME_ID = "GameID";
} // namespace InfoKeys

} // namespace VXPlugins::VXA
