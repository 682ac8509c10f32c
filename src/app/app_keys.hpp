#pragma once

/// The preference keys of the account, the gates and the profile. Stored files rely on their spelling.
namespace pref {

// Account
inline constexpr auto guestUserId = "guestUserId";
inline constexpr auto MobileNo = "MobileNo";
inline constexpr auto emailId = "emailId";
inline constexpr auto isUserLogedIN = "isUserLogedIN";
inline constexpr auto isUserLogIn = "isUserLogIn";
inline constexpr auto FirstTimeLogin = "FirstTimeLogin";
inline constexpr auto isFirstTimeFb = "isFirstTimeFb";
inline constexpr auto profileBeforeSignIn = "profileBeforeSignIn";
inline constexpr auto isSigningOut = "isSigningOut";

// Gates
inline constexpr auto Agreement = "Agreement";
inline constexpr auto FirstTime = "FirstTime";

// Profile
inline constexpr auto fbname = "fbname";
inline constexpr auto countryName = "countryName";
inline constexpr auto FirstTimeCountry = "FirstTimeCountry";
inline constexpr auto gender = "gender";
inline constexpr auto PlayerImageId = "PlayerImageId";
inline constexpr auto ProfilePictureSource = "ProfilePictureSource"; ///< 0 avatar, 1 social picture.
inline constexpr auto isLoginWithFacebook = "isLoginWithFacebook";
inline constexpr auto facebookProfileUrl = "facebookProfileUrl";

// From the server and the menu
inline constexpr auto baseurl = "baseurl";
inline constexpr auto isTime = "isTime";
inline constexpr auto isClaimed = "isClaimed";
inline constexpr auto forcecancel = "forcecancel";
inline constexpr auto dailyRewardDay = "dailyRewardDay"; ///< A prefix, for `numbered`.

} // namespace pref
