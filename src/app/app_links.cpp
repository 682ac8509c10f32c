/*
 * Composes the addresses that the game opens, from the shipped data and from what it knows of the
 * player.
 */
#include "app/app_links.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "meta/share/vx_social_share.hpp"

#include <QCryptographicHash>

QString configuredLink(const char* name) {
    return shippedJson("data/app.json").at(name).get<QString>();
}

bool checkPackageAppIsPresent(const QString& package) {
    return VXSocialShare::checkPackageAppIsPresent(package);
}

// Works on UTF-8 bytes, so a character beyond ASCII gives several escapes: "é" becomes "%c3%a9".
// The percent sign is itself reserved, so escaping a text twice changes it: a space gives "%20",
// then "%2520". Escape each part once, before joining it to the address.
QString MyEscapeURL(const QString& url) {
    constexpr std::string_view reserved = R"( @&;:<>=?"'/\!#%+$,{}|^[]`)";
    QString escaped;
    for (const char byte : url.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7e || reserved.find(byte) != std::string_view::npos)
            escaped += QString::asprintf("%%%02x", code);
        else
            escaped += QLatin1Char(byte);
    }
    return escaped;
}

QString supportMail() {
    // Counted in hex digits: 16 of them show the first 8 of the hash's 32 bytes.
    constexpr int digestLength = 16;
    // The device id is the guest's password.
    const QByteArray device =
        QCryptographicHash::hash(World::current().deviceId().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(digestLength);
    const QString body = "\n Device info: " + device + "\n User ID: " + QString::number(appState().USER_ID) +
                         " \n User Name: " + prefs().getString(pref::fbname);
    return "mailto:" + configuredLink("supportMail") + "?subject=" + MyEscapeURL("Brightreel Ludo") +
           "&body=" + MyEscapeURL(body);
}
