// Each line is a text that the player 1 receives, on the board of a match with the player 2 and the bot -300.
//
// One client serves every input, since making one compiles all of the game's QML. Each input gets a new board
// and new run-long objects of the match, and ends by taking them away and putting the preferences and the
// server's database back as they were after signing in, so that an input replays alone.

#include "harness/client.hpp"
#include "harness/headless_app.hpp"
#include "harness/simulated_server.hpp"
#include "support/bare_game.hpp"

#include <iostream>

namespace {

constexpr int userId = 1;

void connect(Client& client) {
    PhotonController::Instance()->ConnectToMaster({.id = appState().USER_ID, .userName = "A"});
    if (!client.advanceUntil([] { return PhotonController::IsUserConnected(); }, 5s))
        throw std::runtime_error("the real-time service does not answer");
    WebSocketController::SharedInstance()->init();
}

class KeptClient {
public:
    // With an engine of its own, which goes with it: the application that would keep one is never destroyed.
    KeptClient()
        : client_({.configure = [](WorldOptions& options) { options.engines = nullptr; },
                   .launch = launchBareGame}) {
        client_.simulation().server();
        WebServices::SharedInstance()->RegisterUser(false);
        client_.advance(1s);
        if (appState().USER_ID != userId)
            throw std::runtime_error("the first account has another id");
        signedIn_ = prefs();
        server().stop();
        signedInDatabase_ = readFile(database()).value();
        server().start();
        clear();
    }

    Client& client() { return client_; }

    /// New run-long objects of a match, and a new board, as if the player had just signed in.
    void openBoard() {
        const World::Scope scope(client_.world());
        makeMatchObjects(client_.world());
        connect(client_);
        openOnlineBoard({userId, 2, -300});
        client_.advance(2s);
    }

    /// Takes away all that a match leaves: the board, the objects of the match, what the server and the
    /// preferences have kept.
    void clear() {
        World& world = client_.world();
        const World::Scope scope(world);
        world.scenes().load(emptyScene());
        client_.advance(100ms);
        if (auto* photon = PhotonController::Instance();
            photon && PhotonController::IsUserConnectedToRoom()) {
            photon->LeaveRoom();
            client_.advanceUntil([] { return !PhotonController::IsUserConnectedToRoom(); }, 5s);
        }
        for (QObject* behaviour : std::initializer_list<QObject*>{
                 WebSocketController::SharedInstance(), PhotonController::Instance(),
                 WebServices::SharedInstance(), world.find<GameControler>()})
            if (behaviour)
                world.lifecycle().destroyNow(behaviour);
        // Its rooms go too.
        server().stop();
        if (QFile::exists(database() + "-wal") ||
            !writeFileAtomically(database(), signedInDatabase_, FileAccess::OwnerOnly))
            throw std::runtime_error("cannot put the server's database back");
        server().start();
        world.preferences() = signedIn_;
    }

private:
    static QString emptyScene() { return World::current().options().dataFolder + "/Empty.qml"; }
    SimulatedServer& server() { return client_.simulation().server(); }
    QString database() { return server().dataFolder() + "/ludo.sqlite"; }

    Client client_;
    Preferences signedIn_{{}, {}};
    QByteArray signedInDatabase_;
};

KeptClient* kept = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int argumentCount = 1;
    // Never destroyed: Qt's own statics would go before it.
    static const auto* app = new HeadlessApp(argumentCount, *argv);
    // The kept client goes before the leak check at the exit, which so covers every input. A check after each
    // input would take what the client's script engine holds for leaked.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static char noLeakCheckPerInput[] = "-detect_leaks=0";
    arguments.push_back(noLeakCheckPerInput);
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return app ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int maxTexts = 40;
    if (!kept) {
        kept = new KeptClient;
        // After Qt's own statics have been made, so that it runs before they go.
        std::atexit([] { delete std::exchange(kept, nullptr); });
    }
    Client& client = kept->client();
    kept->openBoard();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& line : input.split('\n').mid(0, maxTexts)) {
        WebSocketController::SharedInstance()->AddActionToPerform(QString::fromUtf8(line));
        client.advance(300ms);
    }
    client.advance(5s);
    // Leaving the board belongs to the input too.
    kept->clear();
    if (const QStringList errors = client.takeErrors(); !errors.isEmpty()) {
        std::cerr << errors.join('\n').toStdString() << '\n';
        std::abort();
    }
    return 0;
}
