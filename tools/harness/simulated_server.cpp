/*
 * Puts the server's logic behind a host of the in-memory internet, with time and random numbers
 * supplied by `Machine`. HTTP requests are converted to the server's types and back in `answer()`,
 * while sockets are handed to the relay in `accept()`. The relay is ticked by the virtual clock,
 * and only while it is not idle. `start()` and `stop()` replace the logic but keep the machine and
 * the data folder.
 */
#include "harness/simulated_server.hpp"

#include "server/server.hpp"
#include "shared/relay_words.hpp"

class SimulatedServer::Machine final : public server::Environment {
public:
    // Reads the local time once and takes off what the clock has already run. Made at 90 s with
    // local time T, it holds T - 90 s, so at 150 s `date()` gives T + 60 s.
    explicit Machine(Clock& clock)
        : clock_(clock),
          firstDate_(std::chrono::seconds(clock.localTime().toSecsSinceEpoch()) - elapsedSeconds()) {}

    server::Uptime uptime() const override { return std::chrono::floor<server::Uptime>(clock_.now()); }
    /// A player who sets the date does not move the server's.
    std::chrono::sys_seconds date() const override { return firstDate_ + elapsedSeconds(); }
    std::uint64_t random() override { return random_.next(); }

private:
    std::chrono::seconds elapsedSeconds() const {
        return std::chrono::floor<std::chrono::seconds>(clock_.now());
    }

    Clock& clock_;
    std::chrono::sys_seconds firstDate_;
    // The fixed seed makes the draws repeatable. They continue across a `stop()` and `start()`, as
    // the machine stays.
    Random random_{0x5e7e7};
};

SimulatedServer::SimulatedServer(MemoryInternet& internet, QString hostName, QString dataFolder)
    : internet_(internet), hostName_(std::move(hostName)), dataFolder_(std::move(dataFolder)),
      machine_(std::make_unique<Machine>(internet.clock())) {
    start();
}

SimulatedServer::~SimulatedServer() {
    stop();
}

void SimulatedServer::start() {
    // Lets `start()` be called on a running server too: the old host goes before its logic is
    // replaced.
    stop();
    logic_ = std::make_unique<server::Server>(
        server::ServerOptions{.dataFolder = dataFolder_.toStdString(), .passphraseCost = 4}, *machine_);
    internet_.addHost(hostName_, {.answer = std::bind_front(&SimulatedServer::answer, this),
                                  .accept = std::bind_front(&SimulatedServer::accept, this)});
}

void SimulatedServer::stop() {
    // The host goes first because its callbacks use `logic_`, then the pending tick, which does so
    // as well.
    internet_.removeHost(hostName_);
    nextTick_.reset();
    logic_.reset();
}

std::optional<Socket::Events> SimulatedServer::accept(const QUrl& url, const MemoryInternet::Peer& peer) {
    if (url.path() != relay::path)
        return std::nullopt;
    server::Relay& relay = logic_->relay();
    // Read before `open()`, so that only a connection to an idle relay starts the ticking.
    // Otherwise a second one would tick it out of turn.
    const bool wasIdle = relay.isIdle();
    // A frame for the whole room is copied once, not once for each player in it.
    const auto send = [this, peer](const server::Frame& frame) {
        // Compares pointers, not texts. Holding on to the last frame keeps its address from being
        // reused by a new one, which would then be taken for the old.
        if (lastFrame_ != frame) {
            lastFrame_ = frame;
            lastFrameBytes_ = QByteArray::fromStdString(*frame);
        }
        peer.sendUtf8(lastFrameBytes_);
    };
    const auto id = relay.open({send, peer.close}, "127.0.0.1");
    if (wasIdle)
        tick();
    return Socket::Events{
        .received = [&relay, id](const QString& text) { relay.receive(id, text.toStdString()); },
        .closed = [&relay, id](const QString&) { relay.close(id); },
        .receivedUtf8 =
            [&relay, id](const QByteArray& frame) {
                relay.receive(id, std::string_view(frame.data(), frame.size()));
            }};
}

void SimulatedServer::tick() {
    logic_->relay().tick();
    // Once the relay is idle nothing is left on the clock, and `accept()` starts the chain again.
    if (!logic_->relay().isIdle())
        nextTick_ = internet_.clock().callAfter(server::Relay::tickInterval, [this] { tick(); });
}

HttpResponse SimulatedServer::answer(const HttpRequest& request) const {
    if (const auto standIn = intercept ? intercept(request) : std::nullopt)
        return *standIn;

    const QUrl url(request.url);
    // Keeps path and query only: path "/a" with query "b=1" and fragment "c" gives "/a?b=1". An
    // address with neither gives an empty target, which becomes "/" below.
    const QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    server::Request message{request.method.toStdString(),
                            target.isEmpty() ? "/" : target.toStdString(),
                            {{"Host", url.authority().toStdString()}},
                            request.body.toStdString()};
    for (const auto& [name, value] : request.headers)
        message.headers.emplace_back(name.toStdString(), value.toStdString());

    const server::Response answer = logic_->answer(message);
    HttpResponse response{.status = answer.status};
    for (const auto& [name, value] : answer.headers)
        response.headers.emplace_back(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // An answer to HEAD has headers but no body.
    if (request.method != "HEAD")
        response.body = QByteArray::fromStdString(answer.body);
    if (response.failed())
        response.error = QString("HTTP %1").arg(answer.status);
    return response;
}
