/*
 * Runs one client from construction to teardown. A frame starts pending behaviours, runs due
 * callbacks, then the behaviours and the deletions, and loads a requested scene last. `runFrame`,
 * `guard` and the destructor open a `Scope`, which makes this client the current one for the code
 * that they call. Preference changes are gathered into one delayed save, while pausing and
 * quitting save at once.
 */
#include "engine/world.hpp"

#include "engine/audio/audio_output.hpp"
#include "engine/files.hpp"
#include "engine/localisation.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>

namespace {

constexpr qsizetype maxKeptErrors = 100;
/// Once the code that is running has made all its changes, and before the player or the server can rely on
/// them.
constexpr Seconds saveDelay = 0s;
constexpr Seconds saveRetryDelay = 5s;

thread_local World::Scope* innermostScope = nullptr;

} // namespace

World::Scope::Scope(World& world) : world_(world), outer_(std::exchange(innermostScope, this)) {}

World::Scope::~Scope() {
    // Not always the innermost: a test may restart the first of two clients.
    Scope** link = &innermostScope;
    // Unlinks this scope wherever it stands in the chain. With A opened before B, destroying A
    // sets B's `outer_` to A's, and B stays current. A scope must end on the thread that opened
    // it.
    while (*link != this)
        link = &(*link)->outer_;
    *link = outer_;
}

World& World::current() {
    if (!innermostScope)
        throw std::logic_error("no World is current");
    return innermostScope->world_;
}

bool World::isAnyCurrent() {
    return innermostScope != nullptr;
}

World& World::of(const QQmlEngine* engine) {
    return *static_cast<World*>(engine->parent());
}

World::World(WorldOptions options, Clock& clock, Network& network, AudioOutput* audio)
    : options_(std::move(options)), clock_(clock), network_(network), audio_(audio), random_(options_.seed),
      seededSecrets_(~options_.seed),
      preferences_(options_.dataFolder + "/preferences.json", [this] { savePreferencesAfter(saveDelay); }),
      texts_(std::make_unique<Localisation>(Localisation::english)), sprites_(std::make_unique<Sprites>()),
      scenes_(std::make_unique<Scenes>(*this)) {
    connect(texts_.get(), &Localisation::keyMissed, this,
            [this](const QString& key) { reportError("No text for the key " + key); });
}

// Slot numbers are shared by the whole process, one per type, while each `World` fills its own
// `found_`. The counter is atomic because several threads may ask for new slots at once.
std::size_t World::nextSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

World::~World() {
    const Scope scope(*this);
    loop_.stop();
    lifecycle_.abandon();
    scenes_->clear();
    lifecycle_.deleteAll();
    // Services go newest first, so one being destroyed can still reach those provided before it.
    // It leaves `found_` and `services_` first, so that a lookup from its destructor gives null
    // and not a dying object.
    while (!serviceOwners_.empty()) {
        const auto last = std::move(serviceOwners_.back());
        serviceOwners_.pop_back();
        found_.clear();
        std::erase_if(services_, [&](const auto& entry) { return entry.second == last.get(); });
    }
    loop_.stop();
    scenes_.reset();
}

void World::runFrame() {
    const Scope scope(*this);
    lifecycle_.startPending();
    loop_.runDueCallbacks();
    if (hasQuit_)
        return;
    lifecycle_.startPending();
    lifecycle_.runFrame();
    lifecycle_.destroyPending();
    guard([this] { scenes_->loadPending(); });
}

void World::post(const QObject* owner, std::function<void()> callback) {
    auto ifOwnerLives = [owner = QPointer(owner), callback = std::move(callback)] {
        if (owner)
            callback();
    };
    loop_.nextFrame(std::move(ifOwnerLives)).detach();
}

void World::savePreferencesAfter(Seconds delay) {
    // A save already waiting covers later changes too. A change during the retry wait therefore
    // does not bring the save forward.
    if (!pendingSave_)
        pendingSave_ = clock_.callAfter(delay, [this] { savePreferences(); });
}

void World::savePreferences() {
    // Cleared first, or the retry below would find a save pending and never be scheduled.
    pendingSave_.reset();
    if (preferences_.save())
        return;
    reportError("The preferences could not be saved in " + options_.dataFolder);
    savePreferencesAfter(saveRetryDelay);
}

QString World::newSecret() {
    QString secret;
    for (int half = 0; half < 2; ++half) {
        const quint64 bits =
            options_.hasSeededSecrets ? seededSecrets_.next() : QRandomGenerator::system()->generate64();
        // Padding keeps each half at 16 digits: 0xab becomes fourteen zeros and `ab`. A shorter
        // secret would fail the check in `deviceId` at the next start.
        secret += QString::number(bits, 16).rightJustified(16, '0');
    }
    return secret;
}

const QString& World::deviceId() {
    if (!deviceId_.isEmpty())
        return deviceId_;
    const QString path = options_.dataFolder + "/device_id";
    const auto stored = readFile(path);
    deviceId_ = QString::fromLatin1(stored.value_or(QByteArray()));
    // A missing file gives an empty string, which fails here like damaged content. If the new id
    // cannot be written, it still holds for this run.
    if (!QRegularExpression("\\A[0-9a-f]{32}\\z").match(deviceId_).hasMatch()) {
        if (stored)
            setAside(path);
        deviceId_ = newSecret();
        if (!writeFileAtomically(path, deviceId_.toLatin1(), FileAccess::OwnerOnly))
            reportError("The device id could not be saved in " + options_.dataFolder);
    }
    return deviceId_;
}

void World::pressKey(Qt::Key key) {
    if (!isPaused())
        lifecycle_.notifyKey(key);
}

void World::setPaused(bool paused) {
    if (hasQuit_ || paused == isPaused())
        return;
    loop_.setPaused(paused);
    if (audio_)
        audio_->setSuspended(paused);
    lifecycle_.notifyPause(paused);
    savePreferences();
}

void World::requestQuit() {
    post(this, [this] { quit(); });
}

void World::quit() {
    // Set before anyone is told, so that a second quit during `notifyQuit` returns at once.
    if (std::exchange(hasQuit_, true))
        return;
    lifecycle_.notifyQuit();
    savePreferences();
    loop_.stop();
    guard([this] { quitted(); });
}

void World::reportError(const QString& message) {
    const Scope scope(*this);
    if (errors_.size() < maxKeptErrors)
        errors_.append(message);
    errorReported(message);
}
