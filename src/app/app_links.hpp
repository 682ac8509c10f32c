#pragma once

#include <QString>

/// An address of assets/data/app.json.
QString configuredLink(const char* name);

bool checkPackageAppIsPresent(const QString& package);

/// Escapes a part of a "mailto:" address.
QString MyEscapeURL(const QString& url);

/// The address that opens a mail to the support, with what they need to find the player.
QString supportMail();
