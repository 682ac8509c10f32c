#include "engine/world.hpp"

#include "engine/files.hpp"
#include "engine/localisation.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

constexpr qsizetype maxKeptErrors = 100;
constexpr Seconds saveDelay = 50ms;

thread_local World* currentWorld = nullptr;

} // namespace

World::Scope::Scope(World& world) : previous_(std::exchange(currentWorld, &world)) {}

World::Scope::~Scope() {
    currentWorld = previous_;
}

World& World::current() {
    if (!currentWorld)
        throw std::logic_error("no World is current");
    return *currentWorld;
}

World& World::of(const QQmlEngine* engine) {
    return *static_cast<World*>(engine->parent());
}

World::World(WorldOptions options, Clock& clock, Network& network, AudioOutput* audio)
    : options_(std::move(options)), clock_(clock), network_(network), audio_(audio), random_(options_.seed),
      seededSecrets_(~options_.seed),
      preferences_(options_.dataFolder + "/preferences.json", [this] { savePreferencesSoon(); }),
      texts_(std::make_unique<Localisation>(Localisation::english)), sprites_(std::make_unique<Sprites>()),
      scenes_(std::make_unique<Scenes>(*this)) {
    connect(texts_.get(), &Localisation::keyMissed, this,
            [this](const QString& key) { reportError("No text for the key " + key); });
}

World::~World() {
    const Scope scope(*this);
    loop_.stop();
    lifecycle_.abandon();
    scenes_->clear();
    lifecycle_.deleteAll();
    while (!serviceOwners_.empty()) {
        const auto last = std::move(serviceOwners_.back());
        serviceOwners_.pop_back();
        std::erase_if(services_, [&](const auto& entry) { return entry.second == last.get(); });
    }
    loop_.stop();
    scenes_.reset();
}

void World::runFrame() {
    const Scope scope(*this);
    lifecycle_.startPending();
    loop_.runDueCallbacks();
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

void World::savePreferencesSoon() {
    if (pendingSave_)
        return;
    pendingSave_ = clock_.callAfter(saveDelay, [this] {
        pendingSave_.reset();
        if (!preferences_.save())
            reportError("The preferences could not be saved in " + options_.dataFolder);
    });
}

QString World::newSecret() {
    QString secret;
    for (int half = 0; half < 2; ++half) {
        const quint64 bits =
            options_.hasSeededSecrets ? seededSecrets_.next() : QRandomGenerator::system()->generate64();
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
    lifecycle_.notifyPause(paused);
    preferences_.save();
}

void World::requestQuit() {
    post(this, [this] { quit(); });
}

void World::quit() {
    if (std::exchange(hasQuit_, true))
        return;
    lifecycle_.notifyQuit();
    preferences_.save();
    loop_.stop();
    guard([this] { quitted(); });
}

void World::reportError(const QString& message) {
    const Scope scope(*this);
    if (errors_.size() < maxKeptErrors)
        errors_.append(message);
    errorReported(message);
}
