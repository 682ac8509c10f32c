/*
 * Launches a game in the given language and saves numbered pictures of it or of other clients.
 */
#include "tour.hpp"

#include "app_state/pref_keys.hpp"

#include <QImage>

Tour::Tour(QString prefix, const QString& language)
    : GameClient(
          {.launch = [language](World& world) { world.preferences().setString(pref::Language, language); }}),
      prefix_(std::move(prefix)) {}

// With the prefix "out/menu", a second shot named "exit" goes to "out/menu-02-exit.png". All
// clients share the count, so the numbers follow the order of the walk.
void Tour::shoot(Client& client, const QString& name) {
    // PNG loses nothing, so this affects only file size and speed.
    constexpr int lightCompression = 80;
    const QString file = prefix_ + QString::asprintf("-%02d-", ++shotCount_) + name + ".png";
    if (!client.screenshot().save(file, nullptr, lightCompression))
        throw std::runtime_error("cannot write " + file.toStdString());
}

void Tour::open(const QString& control, const QString& name) {
    tap(control);
    advance(1s);
    shoot(name);
}
