#pragma once

#include <QStringList>

/// "Guest" and five digits.
QString newGuestName();

/// A text with a bad word in it is reduced to the mask as a whole; any other stays as it is.
QString withoutBadWords(const QString& name, const QStringList& badWords, const QString& mask = "___");
