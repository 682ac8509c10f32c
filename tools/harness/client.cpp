/*
 * Drives one `World` by hand: it finds items by path, invokes their signals and methods, and reads
 * their texts back. Tapping and typing by path search only the controls within reach, while
 * reading searches whatever is visible. `start()` builds the `World` of a run and `stop()` tears
 * it down; the network, the folder and the collected errors outlive it. Actions on items first
 * make this client's `World` the current one, since several clients may share a simulation.
 */
#include "harness/client.hpp"

#include "engine/scene/game_window.hpp"
#include "engine/scene/reach.hpp"
#include "harness/headless_app.hpp"

namespace {

// Matches from the end of the path: the last name must be the item's own, and the others are used
// up while climbing the parents, with gaps allowed. For "A/B", a "B" in an unnamed item in an "A"
// matches, as the unnamed one is passed over. `names` is a copy because it is consumed, and it
// must not be empty.
bool matches(const QQuickItem* item, QStringList names) {
    if (item->objectName() != names.takeLast())
        return false;
    for (item = item->parentItem(); item && !names.isEmpty(); item = item->parentItem())
        if (item->objectName() == names.last())
            names.removeLast();
    return names.isEmpty();
}

QQuickItem* frontmost(const QList<QQuickItem*>& items, const QString& path) {
    const QStringList names = path.split('/');
    // Searching backwards lets the item listed last win when several match. Comparing the own name
    // first spares other items the copy of the list.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const QQuickItem* item) {
        return item->objectName() == names.last() && matches(item, names);
    });
    return found == items.rend() ? nullptr : *found;
}

void collectShowing(QQuickItem* item, QList<QQuickItem*>& showing) {
    // A hidden item hides its children too, so the descent ends here.
    if (!item->isVisible())
        return;
    showing.append(item);
    for (QQuickItem* child : item->childItems())
        collectShowing(child, showing);
}

QList<QQuickItem*> showingItems(World& world) {
    QList<QQuickItem*> showing;
    collectShowing(world.scenes().stage(), showing);
    return showing;
}

} // namespace

Client::Client(ClientOptions options)
    : options_(std::move(options)),
      ownSimulation_(options_.simulation ? nullptr : std::make_unique<Simulation>()),
      simulation_(options_.simulation ? *options_.simulation : *ownSimulation_),
      network_(simulation_.internet(), options_.seed), dataFolder_(simulation_.makeFolder()) {
    start();
}

Client::~Client() {
    stop();
}

void Client::start() {
    // The first run uses the plain seed, as `runCount_` is still 0. Seed 1 gives 1, then
    // 0x9e3779b97f4a7c16, so a restarted client does not repeat its earlier seed.
    constexpr std::uint64_t seedStepPerRun = 0x9e3779b97f4a7c15;
    WorldOptions options{.dataFolder = dataFolder_,
                         .serverUrl = "http://" + Simulation::serverHost,
                         .seed = options_.seed + seedStepPerRun * runCount_++,
                         .hasSeededSecrets = true,
                         .checksMatches = true,
                         .appVersion = LUDO_VERSION,
                         .engines = HeadlessApp::engines()};
    // Comes after the defaults, so that it can override them.
    if (options_.configure)
        options_.configure(options);
    world_ = std::make_unique<World>(options, simulation_.clock(), network_);
    if (ownSimulation_)
        scope_.emplace(*world_);
    if (options_.launch)
        world_->guard([this] { options_.launch(*world_); });
}

void Client::stop() {
    // Errors are taken while the `World` still exists, so that they survive a restart. The scope
    // refers to the `World` and has to go before it.
    errors_ += world_->takeErrors();
    scope_.reset();
    world_.reset();
}

void Client::restart() {
    world_->quit();
    stop();
    start();
}

void Client::killAndRestart() {
    network_.breakSockets();
    stop();
    start();
}

QStringList Client::takeErrors() {
    return std::exchange(errors_, {}) + world_->takeErrors();
}

QList<QQuickItem*> Client::controls() const {
    QList<QQuickItem*> items = Reach::items(world_->scenes().stage());
    // `inherits` goes by class name, so types derived from these count as well.
    items.removeIf(
        [](const QQuickItem* item) { return !item->inherits("QQuickAbstractButton") && !isTextField(item); });
    return items;
}

QQuickItem* Client::reachable(const QString& path) const {
    return frontmost(controls(), path);
}

void Client::refuse(const QString& what) const {
    QStringList names;
    for (const QQuickItem* control : controls())
        names.append(control->objectName());
    throw std::runtime_error((what + " in " + scene() + "; within reach: " + names.join(", ")).toStdString());
}

void Client::tap(const QString& path) {
    QQuickItem* control = reachable(path);
    if (!control)
        refuse("cannot tap " + path);
    tap(control);
}

// Emits the signal directly, without a mouse event, so nothing here checks that the control is
// within reach. Callers that hold an item must have made sure of that.
void Client::tap(QQuickItem* control) {
    const World::Scope scope(*world_);
    QMetaObject::invokeMethod(control, "clicked");
}

void Client::tapWhenReady(const QString& path, Seconds limit) {
    // The result can be ignored: when the limit passes first, `tap()` throws and names what was
    // within reach.
    advanceUntil([&] { return canTap(path); }, limit);
    tap(path);
}

void Client::type(const QString& path, const QString& text) {
    QQuickItem* field = reachable(path);
    if (!field || !isTextField(field))
        refuse("cannot type into " + path);
    type(field, text);
}

void Client::type(QQuickItem* field, const QString& text) {
    const World::Scope scope(*world_);
    QMetaObject::invokeMethod(field, "clear");
    // One character at a time, so that the length limit and the validator act as they do on keys.
    for (const QChar character : text)
        QMetaObject::invokeMethod(field, "insert", Q_ARG(int, field->property("length").toInt()),
                                  Q_ARG(QString, QString(character)));
    // Changes made by a program do not emit these two signals, so handlers that wait for them
    // would not run.
    QMetaObject::invokeMethod(field, "textEdited");
    QMetaObject::invokeMethod(field, "editingFinished");
}

QQuickItem* Client::item(const QString& path) const {
    return frontmost(showingItems(*world_), path);
}

QString Client::text(const QString& path) const {
    const QQuickItem* found = item(path);
    if (!found)
        refuse("no " + path + " shows");
    return textOf(found);
}

QStringList Client::shownTexts() const {
    QStringList texts;
    for (const QQuickItem* item : showingItems(*world_))
        if ((item->inherits("QQuickText") || isTextField(item)) && !textOf(item).isEmpty())
            texts.append(textOf(item));
    return texts;
}

QImage Client::screenshot(QSize size) {
    constexpr int entryAnimationTime = 1000;
    const World::Scope scope(*world_);
    GameWindow window(*world_);
    window.resize(size);
    window.show();
    // The window has to show first, so that animations begun by that are played too. Only
    // animations move on here, not the simulation's clock.
    HeadlessApp::runAnimations(entryAnimationTime);
    return window.grabWindow();
}
