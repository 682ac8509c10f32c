#pragma once

/// The wheel's preference keys. Stored files rely on their spelling and values.
namespace pref {

inline constexpr auto FreeSpin = "FreeSpin";               ///< Absent or 1: a spin is to be had.
inline constexpr auto isSpin = "isSpin";                   ///< 1 locks the wheel's hub, 2 frees it.
inline constexpr auto CompleteWatchAd = "CompleteWatchAd"; ///< 1: a video granted the last spin.
inline constexpr auto unbiasedTimer = "unbiasedTimer";     ///< The end of the cool-down.

} // namespace pref
