/*
 * Gives the words of the analytics reports as constants, so that each spelling is written down in
 * one place. Events, parameters and values are all plain `const char*`, so the compiler cannot
 * tell one group from another and the grouping rests on the comments alone. A constant may be
 * renamed along with its uses, but its text has to stay. Comparing two of them with `==` compares
 * pointers, not words.
 */
#pragma once

/// The words of the analytics events. Dashboards rely on their spelling.
namespace analytics {

// Events
inline constexpr auto gameLaunch = "gameLaunch";
// The two launch events are in camel case, unlike the underscored words below. Bringing them into
// line would split their counts under two names.
inline constexpr auto firstLaunch = "firstLaunch";
// The text differs from the constant's name, so a search for one does not find the other.
inline constexpr auto Legal_Agreement = "eula_screen";
inline constexpr auto Login = "login";
inline constexpr auto Main_Menu = "main_menu";
inline constexpr auto Match_Start = "match_start";
inline constexpr auto Match_End = "match_end";
inline constexpr auto Share = "share";
// The start and end events of the four kinds of match keep their capitals, unlike `match_start`
// and `match_end`.
inline constexpr auto Comp_play_start = "Comp_play_start";
inline constexpr auto Comp_play_End = "Comp_play_End";
inline constexpr auto Local_Multiplayer_Start = "Local_Multiplayer_Start";
inline constexpr auto Local_Multiplayer_End = "Local_Multiplayer_End";
inline constexpr auto Online_Multiplayer_Start = "Online_Multiplayer_Start";
inline constexpr auto Online_Multiplayer_End = "Online_Multiplayer_End";
inline constexpr auto With_Friends_Start = "With_Friends_Start";
inline constexpr auto With_Friends_End = "With_Friends_End";
inline constexpr auto User_Age = "user_age";
inline constexpr auto Daily_Reward = "daily_reward";
inline constexpr auto Rewarded_Ad = "rewarded_ad";
inline constexpr auto Unlock_Achievement = "unlock_achievement";
// The text has the word "virtual", which the constant's name leaves out; the same goes for
// `Spend_Currency` and `Currency_Name`.
inline constexpr auto Earn_Currency = "earn_virtual_currency";
inline constexpr auto Spend_Currency = "spend_virtual_currency";
inline constexpr auto Select_Content = "select_content";
inline constexpr auto Unlock_Content = "unlock_content";

// Parameters
inline constexpr auto Match_Type = "match_type";
inline constexpr auto Match_Result = "match_result";
inline constexpr auto Age = "age";
inline constexpr auto Is_Minor = "is_minor";
inline constexpr auto User_Tap = "user_tap";
inline constexpr auto Screen = "screen";
inline constexpr auto Day_Count = "day_count";
inline constexpr auto Method = "method";
inline constexpr auto Placement_Name = "placement_name";
inline constexpr auto Achievement_Id = "achievement_id";
inline constexpr auto Currency_Name = "virtual_currency_name";
inline constexpr auto Value = "value";
inline constexpr auto Item_Name = "item_name";
inline constexpr auto Content_Type = "content_type";
inline constexpr auto Item_Id = "item_id";
inline constexpr auto Duration = "duration";
inline constexpr auto Ad_Counter = "ad_counter";
// The text has the two words in the opposite order to the constant's name.
inline constexpr auto Selected_Dice = "dice_selected";
inline constexpr auto Balance = "balance";

// Values
inline constexpr auto Win = "win";
inline constexpr auto Lose = "lose";
inline constexpr auto Quit = "quit";
inline constexpr auto Drop = "drop";
inline constexpr auto EULA = "EULA";
inline constexpr auto Privacy_Policy = "Privacy_Policy";
// The ampersand belongs to the text and has to be escaped wherever the text is put into a URL
// query or XML.
inline constexpr auto TC = "T&C";
inline constexpr auto Accept = "accept";
inline constexpr auto FB_Login = "fb_login";
// Reported as "guest", although the constant is called `Custom`.
inline constexpr auto Custom = "guest";
inline constexpr auto Settings = "settings";
inline constexpr auto Leaderboard = "leaderboard";
inline constexpr auto Free_Spin = "free_spin";
inline constexpr auto Computer = "computer";
// In lower case, so the event "Local_Multiplayer_Start" cannot be built by adding to this value.
inline constexpr auto Local_Multiplayer = "local_multiplayer";
inline constexpr auto Online_Multiplayer = "online_multiplayer";
inline constexpr auto Play_With_Friends = "play_with_friends";
inline constexpr auto Info = "info";
inline constexpr auto Profile = "profile";
inline constexpr auto New_User = "new_user";
inline constexpr auto New_Profile = "new_profile";
inline constexpr auto Profile_Section = "profile_section";
// This and `DoubleUp` are capitalised, unlike the values around them.
inline constexpr auto Claim = "Claim";
inline constexpr auto DoubleUp = "DoubleUp";
inline constexpr auto Coins = "coins";
inline constexpr auto Daily_Reward_Double = "daily_reward_double";
inline constexpr auto Rewarded_Ad_Home = "rewarded_ad_home";
inline constexpr auto Rewarded_Ad_Store = "rewarded_ad_store";
// The reward, bet and gift texts end in the kind of match. Bets and gifts have only the online and
// friends kinds.
inline constexpr auto Reward_Computer = "reward_computer";
inline constexpr auto Reward_Local = "reward_local";
inline constexpr auto Reward_Online = "reward_online";
inline constexpr auto Reward_Friends = "reward_friends";
inline constexpr auto Reward_FB_Like = "reward_fb_like";
inline constexpr auto Bet_Online = "bet_online";
inline constexpr auto Bet_Friends = "bet_friends";
inline constexpr auto Gift_Online = "gift_online";
inline constexpr auto Gift_Friends = "gift_friends";

} // namespace analytics
