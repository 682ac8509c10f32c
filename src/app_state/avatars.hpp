#pragma once

#include <QString>

inline constexpr int avatarCount = 17;

/// The chosen avatar; one that does not exist is avatar 0.
int storedAvatar();
QString avatarSprite(int avatar);
/// "Male" or "Female".
QString genderOf(int avatar);

/// What the server and other players call the picture with this sprite path.
QString pictureName(const QString& sprite);
