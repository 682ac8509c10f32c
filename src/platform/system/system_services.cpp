/*
 * Two thin adapters over Qt's desktop services, which `installSystemServices` puts into a `World`
 * along with the machine's uptime, so that code asking the world for an opener, an uptime or a
 * clipboard reaches the real desktop.
 */
#include "platform/system/system_services.hpp"

#include "platform/system/clipboard.hpp"
#include "platform/system/url_opener.hpp"
#include "platform/time/unbiased_time.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {

class SystemUrlOpener final : public UrlOpener {
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class SystemClipboard final : public Clipboard {
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

void installSystemServices(World& world) {
    world.provide<UrlOpener>(std::make_shared<SystemUrlOpener>());
    world.provide<Uptime>(std::make_shared<SystemUptime>());
    world.provide<Clipboard>(std::make_shared<SystemClipboard>());
}
