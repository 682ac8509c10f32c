/*
 * Accepts an address by its scheme, records it and hands it to the virtual `launch`, whose result
 * becomes that of `open`.
 */
#include "platform/system/url_opener.hpp"

#include "engine/world.hpp"

bool isWebOrStoreAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() &&
           QStringList{"http", "https", "market", "amzn", "itms-apps"}.contains(url.scheme());
}

bool UrlOpener::open(const QString& address) {
    constexpr qsizetype maxRemembered = 32;
    const QUrl url(address);
    if (!isWebOrStoreAddress(address) && !(url.isValid() && url.scheme() == "mailto"))
        return false;
    // Dropping the oldest first keeps the list within 32.
    if (opened_.size() == maxRemembered)
        opened_.removeFirst();
    opened_.append(address);
    return launch(url);
}

UrlOpener& urlOpener() {
    return World::current().local<UrlOpener>();
}
