#pragma once

#include <QStringList>

/// "Guest" and five digits.
QString newGuestName();

/// A name with a bad word in it is reduced to "___" as a whole; any other stays as it is.
QString withoutBadWords(const QString& name, const QStringList& badWords);
