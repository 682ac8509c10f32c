#pragma once

#include "engine/event.hpp"
#include "engine/net/network.hpp"
#include "engine/preferences.hpp"
#include "engine/random.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/time/frame_loop.hpp"

#include <QStringList>

#include <typeindex>
#include <unordered_map>

class AudioOutput;
class Localisation;
class QQmlEngine;
class QmlEngines;
class Scenes;
class Sprites;

enum class RuntimePlatform { Android, IPhone, TvOs, Tizen, Other };

struct WorldOptions {
    QString dataFolder;
    /// Scheme, host and port of the game's server, without a slash at the end.
    QString serverUrl;
    std::uint64_t seed = 0;
    /// Secrets too come from the seed, so that a simulation replays. Never for a player's run.
    bool hasSeededSecrets = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isEditor = false;
    bool isDebugBuild = false;
    /// Every match states its invariants after each move and each state that it receives, and reports the
    /// first that breaks. Under test and simulation, and in a debug build; a player's game skips it.
    bool checksMatches = false;
    QString appVersion;
    /// Where the `World` takes its QML engine from and leaves it at the end, if anywhere. It must outlive the
    /// `World`.
    QmlEngines* engines = nullptr;
};

/// One running client: its time, random source, scene, preferences and services. Nothing else is global, so
/// several `World`s can share a process and a clock.
class World final : public QObject, private FrameLoop::Host {
public:
    /// The clock, the network and the audio output (none is silence) must outlive the `World`.
    World(WorldOptions options, Clock& clock, Network& network, AudioOutput* audio = nullptr);
    ~World() override;

    /// The `World` whose code is running.
    static World& current();
    /// Whether a `World` is current on this thread.
    static bool isAnyCurrent();
    static World& of(const QQmlEngine* engine);

    /// Makes a `World` current for a while. The engine does this around everything that it calls.
    class Scope {
    public:
        explicit Scope(World& world);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        friend class World;
        World& world_;
        Scope* outer_;
    };

    const WorldOptions& options() const { return options_; }
    Preferences& preferences() { return preferences_; }
    Random& random() { return random_; }
    Localisation& texts() { return *texts_; }
    Sprites& sprites() { return *sprites_; }
    Scenes& scenes() { return *scenes_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    Network& network() { return network_; }
    AudioOutput* audio() { return audio_; }

    // Time
    Clock& clock() { return clock_; }
    FrameLoop& loop() { return loop_; }
    Seconds gameTime() const { return loop_.now(TimeBase::Game); }
    Seconds realTime() const { return loop_.now(TimeBase::Real); }
    QDateTime localTime() const { return clock_.localTime(); }
    /// Calls back in the next frame, unless `owner` is gone by then.
    void post(const QObject* owner, std::function<void()> callback);

    // Secrets
    /// 32 hexadecimal digits that nobody can guess.
    QString newSecret();
    /// Made once per profile. It is the guest's password: never log it.
    const QString& deviceId();

    // Run-wide values
    /// This `World`'s one `T`, made on first use: where a class keeps what would otherwise be static.
    template <class T>
    T& local() {
        T* value = service<T>();
        return value ? *value : provide<T>(std::make_shared<T>());
    }
    /// Hands in the implementation of an interface.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        services_[typeid(T)] = service.get();
        serviceOwners_.push_back(service);
        found_.clear();
        return *service;
    }
    /// What was provided for `T`, or null.
    template <class T>
    T* service() const {
        // Asked for in every frame, so each type remembers its answer in a slot of its own. The map stays the
        // record: a slot is filled from it, and every change to the map empties the slots.
        const std::size_t slot = slotOf<T>();
        if (slot < found_.size() && found_[slot])
            return static_cast<T*>(found_[slot]);
        const auto found = services_.find(typeid(T));
        if (found == services_.end())
            return nullptr;
        if (slot >= found_.size())
            found_.resize(slot + 1);
        found_[slot] = found->second;
        return static_cast<T*>(found->second);
    }

    // Behaviours
    /// The first behaviour of that class, active or not, or null.
    template <class T>
    T* find() {
        return static_cast<T*>(lifecycle_.find(T::staticMetaObject));
    }
    /// Makes and wakes a behaviour that belongs to no scene and lives until it is destroyed or the run ends.
    template <class T, class... Args>
    T* create(Args&&... args) {
        const Scope scope(*this);
        T* behaviour = new T(std::forward<Args>(args)...);
        lifecycle_.adopt(behaviour);
        return behaviour;
    }

    // What the window reports
    void pressKey(Qt::Key key);
    void pressBackKey() { pressKey(Qt::Key_Escape); }
    void setPaused(bool paused);
    bool isPaused() const { return loop_.isPaused(); }
    /// Tells every behaviour, saves, and stops the frames.
    void quit();
    /// What game code calls: quits in the next frame.
    void requestQuit();
    bool hasQuit() const { return hasQuit_; }
    Event<> quitted;

    // Errors
    /// Runs a callback in this `World`. The one place that catches: the error is reported and the game goes
    /// on.
    template <class Callback>
    void guard(const Callback& callback) {
        const Scope scope(*this);
        try {
            callback();
        } catch (const std::exception& error) {
            reportError(QString::fromUtf8(error.what()));
        }
    }
    /// Reports a defect. Tests and simulations fail on it; bad outside input is not one.
    void reportError(const QString& message);
    QStringList takeErrors() { return std::exchange(errors_, {}); }
    Event<const QString&> errorReported;

private:
    void runFrame() override;
    void run(const FrameLoop::Callback& callback) override { guard(callback); }
    void runFixedStep() override { lifecycle_.runFixedStep(); }
    bool wantsFrames() const override { return lifecycle_.wantsFrames(); }
    bool wantsFixedSteps() const override { return lifecycle_.wantsFixedSteps(); }
    void savePreferencesAfter(Seconds delay);
    void savePreferences();

    WorldOptions options_;
    Clock& clock_;
    Network& network_;
    AudioOutput* audio_;
    Random random_;
    Random seededSecrets_;
    Preferences preferences_;
    std::optional<Subscription> pendingSave_;
    Lifecycle lifecycle_{*this};
    FrameLoop loop_{clock_, *this};
    QString deviceId_;
    QStringList errors_;
    bool hasQuit_ = false;
    static std::size_t nextSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> serviceOwners_;
    /// What `service` has found, by `slotOf`; an empty slot is not known yet.
    mutable std::vector<void*> found_;
    std::unique_ptr<Localisation> texts_;
    std::unique_ptr<Sprites> sprites_;
    std::unique_ptr<Scenes> scenes_;
};

/// The current `World`'s preferences.
inline Preferences& prefs() {
    return World::current().preferences();
}
