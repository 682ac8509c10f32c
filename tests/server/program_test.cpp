#include "server/host/host.hpp"
#include "server/store/database.hpp"
#include "support/test_server.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <list>
#include <ranges>

namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string readLine(FILE* stream) {
    std::array<char, 256> line{};
    return fgets(line.data(), line.size(), stream) ? line.data() : "";
}

int portOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

/// `ludo-server` itself, on a free port.
class ServerProcess {
public:
    /// `setUp` is said first, in the shell that becomes the server.
    explicit ServerProcess(const ScratchFolder& folder, const std::string& setUp = "")
        : output_(popen((setUp + "echo $$; exec '" LUDO_SERVER "' --listen 127.0.0.1:0 --data-dir " +
                         folder.path.native())
                            .c_str(),
                        "r")),
          pid_(std::stoi(readLine(output_))) {
        port = portOf(readLine(output_));
    }
    ~ServerProcess() {
        if (output_)
            stop(SIGKILL);
    }

    /// The status, as `wait` gives it.
    int stop(int signal) {
        kill(pid_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

    int port = 0;

private:
    FILE* output_;
    pid_t pid_;
};

class RawConnection {
public:
    /// From `from`, which is another address of this machine.
    RawConnection(int port, const std::string& bytes, const char* from = nullptr) {
        if (from) {
            sockaddr_in mine{AF_INET, 0, {}};
            inet_pton(AF_INET, from, &mine.sin_addr);
            EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&mine), sizeof mine), 0);
        }
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        write(bytes);
    }
    ~RawConnection() { close(socket_); }

    void write(const std::string& bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    int descriptor() const { return socket_; }

    /// Whether the server says something, or hangs up, within that time.
    bool reactsWithin(int milliseconds) const {
        pollfd wanted{socket_, POLLIN};
        return poll(&wanted, 1, milliseconds) > 0;
    }

    /// Empty at the end.
    std::string readSome() const {
        std::string block(4096, 0);
        block.resize(std::max<ssize_t>(read(socket_, block.data(), block.size()), 0));
        return block;
    }

    std::string readToEnd() const {
        std::string text;
        for (std::string block; !(block = readSome()).empty();)
            text += block;
        return text;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

std::string guestRequest(const std::string& path, const std::string& device) {
    const std::string body =
        server::Json{{"userName", "Asha"}, {"emailId", device}, {"password", device}}.dump();
    return "POST /zuduru/users/" + path +
           " HTTP/1.1\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

std::string postAsGuest(const ServerProcess& server, const std::string& path,
                        const std::string& device = "device") {
    return RawConnection(server.port, guestRequest(path, device)).readToEnd();
}

TEST(ServerProgram, AnAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    const ScratchFolder folder;
    std::mt19937 random(1);
    std::vector<std::string> acknowledged;
    for (int round = 0; round < 15; ++round) {
        ServerProcess server(folder);
        for (int count = 0; count < 3; ++count) {
            acknowledged.push_back("device" + std::to_string(acknowledged.size()));
            ASSERT_THAT(postAsGuest(server, "registerUser", acknowledged.back()), HasSubstr("Asha"));
        }
        // More writes are under way when the kill comes, and some may have been answered.
        std::map<std::string, RawConnection> underWay;
        for (int count = 0; count < 20; ++count) {
            const std::string device = std::to_string(round) + "-" + std::to_string(count);
            underWay.try_emplace(device, server.port, guestRequest("registerUser", device));
        }
        usleep(random() % 8000);
        server.stop(SIGKILL);
        for (const auto& [device, connection] : underWay)
            if (connection.readToEnd().find("Asha") != std::string::npos)
                acknowledged.push_back(device);
    }
    const ServerProcess server(folder);
    for (const std::string& device : acknowledged)
        EXPECT_THAT(postAsGuest(server, "loginUser", device), HasSubstr("Asha")) << device;
}

TEST(ServerProgram, StartsAfterAKillThatLeftItsLogDamaged) {
    for (const char* name : {"ludo.sqlite-wal", "ludo.sqlite-shm"}) {
        const ScratchFolder folder;
        ServerProcess first(folder);
        postAsGuest(first, "registerUser", "early");
        first.stop(SIGTERM);
        postAsGuest(ServerProcess(folder), "registerUser", "late");
        std::fstream(folder.path / name) << std::string(5000, 'x');
        EXPECT_THAT(postAsGuest(ServerProcess(folder), "loginUser", "early"), HasSubstr("Asha")) << name;
    }
}

TEST(ServerProgram, BadClientsHarmNobodyElseAndDoNotHoldUpTheStop) {
    const ScratchFolder folder;
    ServerProcess server(folder);
    const RawConnection stalled(server.port,
                                "POST /zuduru/users/loginUser HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
    for (const std::string& request : {std::string("\x01\x02 rubbish\r\n\r\n"),
                                       std::string("POST / HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"),
                                       "GET / HTTP/1.1\r\nA: " + std::string(20000, 'a') + "\r\n\r\n"})
        EXPECT_THAT(RawConnection(server.port, request).readToEnd(),
                    AnyOf(StartsWith("HTTP/1.1 4"), IsEmpty()));
    EXPECT_THAT(postAsGuest(server, "registerUser"), HasSubstr("Asha"));
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

TEST(ServerHost, ARequestThatTricklesInIsCutOff) {
    const ScratchFolder folder;
    const server::Host host({.dataFolder = folder.path, .transferTime = std::chrono::milliseconds(100)});
    for (const char* opening : {"GET / HTTP/1.1\r\nA: ", "POST / HTTP/1.1\r\nContent-Length: 9999\r\n\r\n"}) {
        const RawConnection slow(portOf(host.url()), opening);
        for (int sent = 0; sent < 500 && !slow.reactsWithin(10); ++sent)
            slow.write("a");
        ASSERT_TRUE(slow.reactsWithin(0)) << opening;
        EXPECT_THAT(slow.readToEnd(), IsEmpty());
    }
}

TEST(ServerHost, ABinaryFrameIsRubbishWhateverItHolds) {
    const ScratchFolder folder;
    const server::Host host({.dataFolder = folder.path});
    const std::string hello = R"(hello {"app":"","version":"","region":"","nick":"1","token":""})";
    for (const auto& [kind, cause] : {std::pair('\x81', "AuthenticationFailed"), {'\x82', "BadFrame"}}) {
        const RawConnection client(
            portOf(host.url()),
            "GET /relay HTTP/1.1\r\nHost: a\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
        ASSERT_THAT(client.readSome(), StartsWith("HTTP/1.1 101"));
        client.write(std::string{kind, static_cast<char>(0x80 | hello.size()), 0, 0, 0, 0} + hello);
        EXPECT_THAT(client.readSome(), HasSubstr(cause));
    }
}

TEST(ServerHost, AFrameThatCameWithTheUpgradeIsHeard) {
    const ScratchFolder folder;
    const server::Host host({.dataFolder = folder.path});
    const std::string hello = R"(hello {"app":"","version":"","region":"","nick":"1","token":""})";
    const RawConnection client(
        portOf(host.url()),
        "GET /relay HTTP/1.1\r\nHost: a\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n" +
            std::string{'\x81', static_cast<char>(0x80 | hello.size()), 0, 0, 0, 0} + hello);
    std::string heard;
    // The bound only ends a failure.
    for (std::string block = "-"; !block.empty() && heard.find("AuthenticationFailed") == std::string::npos &&
                                  client.reactsWithin(5000);)
        heard += block = client.readSome();
    EXPECT_THAT(heard, StartsWith("HTTP/1.1 101"));
    EXPECT_THAT(heard, HasSubstr("AuthenticationFailed"));
}

TEST(ServerProgram, OneAddressCannotTakeAllPlacesForSigningIn) {
    const ScratchFolder folder;
    const ServerProcess server(folder);
    const auto signInFrom = [](const std::string& addresses) {
        const std::string body = R"({"name":"Asha","passphrase":"open sesame"})";
        return "POST /identity/signin HTTP/1.1\r\nConnection: close\r\nX-Forwarded-For: " + addresses +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // A proxy names the client last, and a subscriber's whole /64 is one address.
    const std::function<std::string(int)> flooders[] = {
        [](int count) { return "10.0.0." + std::to_string(count) + ", 192.0.2.1"; },
        [](int count) { return "2001:db8:0:1:" + std::to_string(count + 1) + "::1"; }};
    for (const auto& flooder : flooders) {
        std::list<RawConnection> flood;
        for (int count = 0; count < 40; ++count)
            flood.emplace_back(server.port, signInFrom(flooder(count)));
        EXPECT_THAT(RawConnection(server.port, signInFrom("192.0.2.2")).readToEnd(),
                    StartsWith("HTTP/1.1 200"))
            << flooder(0);

        for (const RawConnection& connection : flood)
            connection.readToEnd();
        EXPECT_THAT(RawConnection(server.port, signInFrom(flooder(0))).readToEnd(),
                    StartsWith("HTTP/1.1 200"));
    }
}

TEST(ServerHost, OneAddressCannotTakeEveryConnection) {
    const ScratchFolder folder;
    server::Limits limits;
    limits.connectionsPerAddress = 4;
    const server::Host host({.dataFolder = folder.path, .limits = limits, .isLoopbackExempt = false});
    const std::string hello = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    std::list<RawConnection> idle;
    for (int count = 0; count < limits.connectionsPerAddress; ++count)
        idle.emplace_back(portOf(host.url()), "", "127.0.0.2");
    EXPECT_THAT(RawConnection(portOf(host.url()), hello, "127.0.0.2").readToEnd(),
                StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(RawConnection(portOf(host.url()), hello, "127.0.0.3").readSome(), StartsWith("HTTP/1.1 200"));
    idle.front().write(hello);
    EXPECT_THAT(idle.front().readSome(), StartsWith("HTTP/1.1 200")) << "those let in are served";
}

/// Guests made through a proxy on this machine, which reaches a server that listens on IPv4 and IPv6 at once
/// and so sees it as an IPv4 address written as IPv6. What the proxy names is counted, and whatever else a
/// client got into the header counts under one group of the proxy's: no value opens the limits or a fresh
/// allowance.
TEST(ServerProgram, AProxysClientsAreCountedWhateverTheyForward) {
    const ScratchFolder folder;
    server::Limits limits;
    limits.newAccountsPerAddress = 2;
    const server::Host host({.address = "::", .dataFolder = folder.path, .limits = limits});
    int devices = 0;
    const auto newGuestVia = [&](const std::string& forwardedFor) {
        std::string request = guestRequest("registerUser", "device" + std::to_string(++devices));
        request.insert(request.find("\r\n") + 2, "X-Forwarded-For: " + forwardedFor + "\r\n");
        const std::string answer = RawConnection(portOf(host.url()), request).readToEnd();
        return std::stoi(answer.substr(9, 3));
    };
    for (const char* client : {"198.51.100.7", "10.0.0.1, 198.51.100.8"}) {
        for (int guest = 0; guest < limits.newAccountsPerAddress; ++guest)
            EXPECT_EQ(newGuestVia(client), 200) << client;
        EXPECT_EQ(newGuestVia(client), 429) << client;
    }
    const std::vector<std::string> unplain = {"198.51.100.9:4000",
                                              "[2001:db8::9]",
                                              "fe80::9%eth0",
                                              "unknown",
                                              "198.51.100.9,",
                                              "198.51.100.9, ",
                                              "",
                                              "[::1]:80"};
    for (std::size_t index = 0; index < unplain.size(); ++index)
        EXPECT_EQ(newGuestVia(unplain[index]), std::cmp_less(index, limits.newAccountsPerAddress) ? 200 : 429)
            << "forwarding \"" << unplain[index] << "\"";
    EXPECT_EQ(newGuestVia("198.51.100.9"), 200) << "a client named plainly is a group of its own";
    EXPECT_EQ(newGuestVia("::ffff:198.51.100.7"), 429) << "the same as 198.51.100.7";
}

/// The statuses of the whole answers that have come in on one connection.
class Answers {
public:
    /// Takes what the connection holds now, which must be something.
    void take(const RawConnection& connection) {
        const std::string block = connection.readSome();
        isOver_ = block.empty();
        bytes_ += block;
        for (std::size_t end; (end = bytes_.find("\r\n\r\n")) != std::string::npos;) {
            const std::string head = bytes_.substr(0, end);
            const std::size_t length = head.find("Content-Length: ");
            const std::size_t bodySize =
                length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
            if (bytes_.size() < end + 4 + bodySize)
                break;
            statuses.push_back(std::stoi(head.substr(9, 3)));
            bodies.push_back(bytes_.substr(end + 4, bodySize));
            bytes_.erase(0, end + 4 + bodySize);
        }
    }
    bool isOver() const { return isOver_; }

    std::vector<int> statuses;
    std::vector<std::string> bodies;

private:
    std::string bytes_;
    bool isOver_ = false;
};

/// A flood of portraits, each to be drawn, from one address; a player at another address is answered among
/// it, ahead of the flood's waiting requests, and the flood gets its 429s. Each flooding connection asks
/// again as soon as it is answered, so the flood is waiting for as long as it lasts.
TEST(ServerHost, APortraitFloodHoldsUpNobodyElsesAccount) {
    const ScratchFolder folder;
    constexpr int portraits = 2000;
    // One identity for each portrait, none of them drawn before.
    server::Database(folder.path / "ludo.sqlite",
                     std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()))
        .run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
             " INSERT INTO identities SELECT CAST(100000000000000000 + i AS TEXT), 'face' || i, 's', 4, 'h'"
             " FROM n");
    server::Limits limits;
    limits.requestsPerAddress = 32;
    const server::Host host({.dataFolder = folder.path, .limits = limits, .isLoopbackExempt = false});
    auto portrait = [next = 0]() mutable {
        return "GET /identity/" + std::to_string(100000000000000000 + ++next) +
               "/picture HTTP/1.1\r\nHost: a\r\n\r\n";
    };

    std::vector<std::unique_ptr<RawConnection>> flood;
    std::vector<Answers> floodAnswers(48);
    for (std::size_t count = 0; count < floodAnswers.size(); ++count)
        flood.push_back(std::make_unique<RawConnection>(portOf(host.url()), portrait(), "127.0.0.2"));
    int asked = static_cast<int>(flood.size());
    const auto answered = [&] {
        int total = 0;
        for (const Answers& answers : floodAnswers)
            total += static_cast<int>(answers.statuses.size());
        return total;
    };
    const auto portraitsDrawn = [&] {
        int total = 0;
        for (const Answers& answers : floodAnswers)
            total += static_cast<int>(std::ranges::count(answers.statuses, 200));
        return total;
    };

    // Connected before it asks, so that its request is read as soon as it comes.
    const RawConnection player(portOf(host.url()), "", "127.0.0.3");
    bool hasPlayerAsked = false;
    Answers playerAnswers;
    int drawnBeforePlayer = 0;
    int waitingAtPlayersAnswer = 0;
    while (answered() < portraits) {
        if (!hasPlayerAsked && answered() >= 200) {
            player.write(guestRequest("registerUser", "player"));
            hasPlayerAsked = true;
            drawnBeforePlayer = portraitsDrawn();
        }
        std::vector<pollfd> wanted;
        for (const auto& connection : flood)
            wanted.push_back({connection->descriptor(), POLLIN, 0});
        if (hasPlayerAsked && playerAnswers.statuses.empty())
            wanted.push_back({player.descriptor(), POLLIN, 0});
        // The bound only ends a failure.
        ASSERT_GT(poll(wanted.data(), wanted.size(), 10000), 0);
        for (std::size_t index = 0; index < flood.size(); ++index) {
            if (!(wanted[index].revents & (POLLIN | POLLHUP)))
                continue;
            const std::size_t before = floodAnswers[index].statuses.size();
            floodAnswers[index].take(*flood[index]);
            ASSERT_FALSE(floodAnswers[index].isOver()) << "the flood's connections stay open";
            for (std::size_t count = before; count < floodAnswers[index].statuses.size() && asked < portraits;
                 ++count, ++asked)
                flood[index]->write(portrait());
        }
        if (wanted.size() > flood.size() && (wanted.back().revents & (POLLIN | POLLHUP))) {
            playerAnswers.take(player);
            if (!playerAnswers.statuses.empty()) {
                waitingAtPlayersAnswer = asked - answered();
                drawnBeforePlayer = portraitsDrawn() - drawnBeforePlayer;
            }
        }
    }
    ASSERT_TRUE(hasPlayerAsked);
    while (playerAnswers.statuses.empty() && !playerAnswers.isOver() && player.reactsWithin(10000))
        playerAnswers.take(player);
    EXPECT_THAT(playerAnswers.statuses, testing::ElementsAre(200));
    EXPECT_GT(waitingAtPlayersAnswer, 0) << "the flood was still waiting";
    EXPECT_LT(drawnBeforePlayer, limits.requestsPerAddress / 2)
        << "the player took its turn ahead of the flood's waiting requests";
    EXPECT_EQ(answered(), portraits);
    int refused = 0;
    for (const Answers& answers : floodAnswers)
        refused += static_cast<int>(std::ranges::count(answers.statuses, 429));
    EXPECT_GT(refused, 0);
    EXPECT_EQ(refused + portraitsDrawn(), portraits) << "nothing else was answered";
}

std::string signInRequest(const std::string& from, const std::string& name, const std::string& passphrase,
                          const std::string& proof = "") {
    const std::string body = server::Json{{"name", name}, {"passphrase", passphrase}}.dump();
    return "POST /identity/signin HTTP/1.1\r\nX-Forwarded-For: " + from + "\r\n" +
           (proof.empty() ? "" : "X-Identity-Proof: " + proof + "\r\n") +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// What a flood and the players among it were answered.
struct FloodAndPlayers {
    std::vector<Answers> flood;
    std::vector<Answers> players;
};

/// Keeps a flood going on `connections` connections, each asking `flood(its index)` again as soon as it is
/// answered, and sends the players' requests among it, each on a connection of its own, one after another:
/// each once the flood has had as many answers as it has connections since the one before, so that a player
/// may come while another's sign-in is being checked.
FloodAndPlayers playAmongAFlood(int port, std::size_t connections,
                                const std::function<std::string(std::size_t)>& flood,
                                const std::vector<std::string>& players) {
    FloodAndPlayers answers{std::vector<Answers>(connections), std::vector<Answers>(players.size())};
    std::vector<std::unique_ptr<RawConnection>> flooders;
    for (std::size_t index = 0; index < connections; ++index)
        flooders.push_back(std::make_unique<RawConnection>(port, flood(index)));
    std::vector<std::unique_ptr<RawConnection>> playing;
    std::size_t floodAnswered = 0;
    std::size_t nextPlayerAt = connections;
    while (
        std::ranges::any_of(answers.players, [](const Answers& player) { return player.statuses.empty(); })) {
        if (playing.size() < players.size() && floodAnswered >= nextPlayerAt) {
            playing.push_back(std::make_unique<RawConnection>(port, players[playing.size()]));
            nextPlayerAt = floodAnswered + connections;
        }
        std::vector<pollfd> wanted;
        for (const auto& connection : flooders)
            wanted.push_back({connection->descriptor(), POLLIN, 0});
        for (const auto& connection : playing)
            wanted.push_back({connection->descriptor(), POLLIN, 0});
        // The bound only ends a failure.
        if (poll(wanted.data(), wanted.size(), 10000) <= 0) {
            ADD_FAILURE() << "the server fell silent";
            return answers;
        }
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            if (!(wanted[index].revents & (POLLIN | POLLHUP)))
                continue;
            Answers& taken =
                index < connections ? answers.flood[index] : answers.players[index - connections];
            const std::size_t before = taken.statuses.size();
            taken.take(index < connections ? *flooders[index] : *playing[index - connections]);
            if (taken.isOver()) {
                ADD_FAILURE() << "the connections stay open";
                return answers;
            }
            for (std::size_t count = before; index < connections && count < taken.statuses.size();
                 ++count, ++floodAnswered)
                flooders[index]->write(flood(index));
        }
    }
    return answers;
}

/// Wrong sign-ins from eight addresses, four at a time each and each asked again as soon as it is answered,
/// while five players sign in from elsewhere: the guesses that must wait are answered before they
/// take a place, the others take no more than their addresses' shares, and every player gets in.
TEST(ServerProgram, GuessersLeavePlacesForEveryoneElseSigningIn) {
    const ScratchFolder folder;
    // Each guesser's first wrong passphrase is its last free one, so that few are hashed.
    std::ofstream(folder.path / "limits.json") << R"({"passphraseTries": 1})";
    const ServerProcess server(folder);
    ASSERT_THAT(RawConnection(server.port, signInRequest("192.0.2.1", "Asha", "open sesame")).readSome(),
                StartsWith("HTTP/1.1 200"));
    const auto guess = [](std::size_t index) {
        return signInRequest("10.0." + std::to_string(index / 4) + ".1", "Asha", "guess");
    };
    std::vector<std::string> players;
    for (int player = 0; player < 5; ++player)
        players.push_back(signInRequest("198.51." + std::to_string(player + 1) + ".1",
                                        "Player " + std::to_string(player), "mine"));
    const FloodAndPlayers answers = playAmongAFlood(server.port, 32, guess, players);
    for (const Answers& player : answers.players)
        EXPECT_THAT(player.statuses, testing::ElementsAre(200));
    int refused = 0;
    for (const Answers& flood : answers.flood)
        refused += static_cast<int>(std::ranges::count(flood.statuses, 429));
    EXPECT_GT(refused, 0) << "the guessers waited";
}

/// Limits under which each network's first wrong passphrase for a name is its last free one, and the name's
/// too.
constexpr const char* waitAfterOneGuess = R"({"passphraseTries": 1, "passphraseTriesPerName": 1})";

/// Under `waitAfterOneGuess`, one wrong passphrase for the name from each of the networks 10.0.<n>.0/24, all
/// at once: then each of them waits as long as the name, which after eleven is the longest wait.
void guessFromNetworks(int port, const std::string& name, int networks) {
    std::vector<std::unique_ptr<RawConnection>> guesses;
    for (int network = 0; network < networks; ++network)
        guesses.push_back(std::make_unique<RawConnection>(
            port, signInRequest("10.0." + std::to_string(network) + ".1", name, "guess")));
    for (const auto& guess : guesses)
        EXPECT_THAT(guess->readSome(), StartsWith("HTTP/1.1 401"));
}

/// Sign-ins of a name that must wait, on 32 connections of one address whose share of the places for
/// signing in is two, each asked again as soon as it is answered: each is refused for its name before it
/// takes a place, so a sign-in of another name from that address gets through among them.
TEST(ServerProgram, ASignInThatMustWaitTakesNoPlaceForSigningIn) {
    const ScratchFolder folder;
    std::ofstream(folder.path / "limits.json") << waitAfterOneGuess;
    const ServerProcess server(folder);
    ASSERT_THAT(RawConnection(server.port, signInRequest("192.0.2.1", "Asha", "open sesame")).readSome(),
                StartsWith("HTTP/1.1 200"));
    guessFromNetworks(server.port, "Asha", 11);
    const auto guess = [](std::size_t) { return signInRequest("10.0.0.1", "Asha", "guess"); };
    const FloodAndPlayers answers =
        playAmongAFlood(server.port, 32, guess, {signInRequest("10.0.0.1", "Bela", "x")});
    EXPECT_THAT(answers.players.front().statuses, testing::ElementsAre(200));
    for (const Answers& flood : answers.flood)
        for (const std::string& body : flood.bodies)
            ASSERT_THAT(body, HasSubstr("Too many wrong passphrases"));
}

/// Sign-ins of a name that must wait, each with a made-up proof, from four addresses in each of 16 networks,
/// which have places enough for signing in to hold them all, each asked again as soon as it is answered,
/// while 16 players sign in from elsewhere: a proof that the server does not hold is none, so each is refused
/// before it takes a place, and every player gets in.
TEST(ServerProgram, MadeUpProofsTakeNoPlaceForSigningIn) {
    const ScratchFolder folder;
    std::ofstream(folder.path / "limits.json") << waitAfterOneGuess;
    const ServerProcess server(folder);
    ASSERT_THAT(RawConnection(server.port, signInRequest("192.0.2.1", "Asha", "open sesame")).readSome(),
                StartsWith("HTTP/1.1 200"));
    constexpr int networks = 16;
    guessFromNetworks(server.port, "Asha", networks);
    std::mt19937_64 random(1);
    const auto guess = [&](std::size_t index) {
        std::string proof;
        while (proof.size() < 32)
            proof += "0123456789abcdef"[random() % 16];
        return signInRequest("10.0." + std::to_string(index / 4) + "." + std::to_string(index % 4 + 1),
                             "Asha", "guess", proof);
    };
    std::vector<std::string> players;
    for (int player = 0; player < 16; ++player)
        players.push_back(signInRequest("198.51." + std::to_string(player + 1) + ".1",
                                        "Player " + std::to_string(player), "mine"));
    const FloodAndPlayers answers = playAmongAFlood(server.port, 4 * networks, guess, players);
    const auto refused = std::ranges::count_if(
        answers.players, [](const Answers& player) { return player.statuses != std::vector{200}; });
    EXPECT_EQ(refused, 0) << "of " << players.size() << " players";
    for (const Answers& flood : answers.flood)
        for (const std::string& body : flood.bodies)
            ASSERT_THAT(body, HasSubstr("Too many wrong passphrases"));
}

TEST(ServerProgram, ConnectionsLeaveDescriptorsForTheContent) {
    const ScratchFolder folder;
    const ServerProcess server(folder, "ulimit -n 256; ");
    const std::string ask = "HEAD /liveops/variables HTTP/1.1\r\nHost: a\r\n\r\n";
    const RawConnection player(server.port, ask);
    ASSERT_THAT(player.readSome(), StartsWith("HTTP/1.1 200"));
    std::list<RawConnection> idle;
    for (int count = 0; count < 300; ++count)
        idle.emplace_back(server.port, "");
    player.write(ask);
    EXPECT_THAT(player.readSome(), StartsWith("HTTP/1.1 200"));
}

TEST(ServerHost, ATransferEncodingThatDoesNotEndInChunkedEndsTheConnection) {
    const ScratchFolder folder;
    const server::Host host({.dataFolder = folder.path});
    const std::string smuggled = "GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";
    const std::string chunked = "e\r\n{\"userId\":\"1\"}\r\n0\r\n\r\n";
    for (const auto& [encoding, body, answer] : {std::tuple{"gzip", smuggled, "HTTP/1.1 400"},
                                                 {"chunked, gzip", smuggled, "HTTP/1.1 400"},
                                                 {"chunked", chunked + smuggled, "HTTP/1.1 200"}}) {
        const std::string heard =
            RawConnection(portOf(host.url()), "POST /zuduru/users/getuserdetails HTTP/1.1\r\nHost: a\r\n"
                                              "Transfer-Encoding: " +
                                                  std::string(encoding) + "\r\n\r\n" + body)
                .readToEnd();
        EXPECT_THAT(heard, StartsWith(answer)) << encoding;
        const auto answers =
            std::ranges::distance(std::views::split(heard, std::string_view("HTTP/1.1 "))) - 1;
        EXPECT_EQ(answers, std::string(encoding) == "chunked" ? 2 : 1) << encoding;
    }
}

TEST(ServerProgram, CarriesALoad) {
    const ScratchFolder folder;
    ServerProcess server(folder);
    const std::string command =
        "'" LUDO_LOAD "' --rooms 3 --seconds 1 --server http://127.0.0.1:" + std::to_string(server.port);
    FILE* load = popen(command.c_str(), "r");
    EXPECT_THAT(readLine(load),
                StartsWith(R"({"connections":12,"delivered":48,"lost":0,"reordered":0,"p99_ms":)"));
    EXPECT_EQ(pclose(load), 0);
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

} // namespace
