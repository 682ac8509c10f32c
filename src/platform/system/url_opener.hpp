#pragma once

#include <QStringList>
#include <QUrl>

/// Hands addresses to the browser, the store or the mail program. This form only keeps a record of them; the
/// one that reaches the desktop comes from `installSystemServices`.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False for any scheme but those of the web, the stores and mail.
    bool open(const QString& address);
    /// The latest addresses that were accepted, oldest first.
    const QStringList& opened() const { return opened_; }

private:
    virtual bool launch(const QUrl&) { return true; }

    QStringList opened_;
};

/// A web or store page: all that an address from a server may be.
bool isWebOrStoreAddress(const QString& address);

/// The current `World`'s opener.
UrlOpener& urlOpener();
