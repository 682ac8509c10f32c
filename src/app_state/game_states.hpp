#pragma once

/// Which screen is up; the back key acts by it.
enum class GameStates {
    MAINMENU,
    INGAME,
    SELECT_LOCAL_PLAYER,
    SELECT_COMPUTER_PLAYER,
    ONLINE_MULTIPLAYER,
    MODE_SCREEN,
    QUIT,
    EXIT,
    WHEEL_SCREEN,
    UPDATE_PROFILE_SCREEN,
    WHEEL_COIN_SCREEN,
    GAME_COMPLETE,
    PLAYER_READY,
    TOURNAMENTS,
    LEADERBORD,
    MYPROFILE,
    INVITEFRIENDS,
    AGREEMENT,
    STATIC_SCREEN,
    NONE,
};

/// `NONE` is offline, against the computer or pass-and-play.
enum class GameMode { PLAY_WITH_FRIEND, ONLINE_MULTIPLAYER, NONE };

/// The values of the preference `pref::ActiveComputer`.
enum class MatchKind { Unset, Computer, Local, Online };

namespace scene {
inline constexpr auto Launcher = "Launcher";
inline constexpr auto Splash = "Splash";
inline constexpr auto MainMenu = "MainMenu";
inline constexpr auto Traditional = "Traditional";
inline constexpr auto InGame = "InGame";
inline constexpr auto OnLineMultiplayer = "OnLineMultiplayer";
} // namespace scene
