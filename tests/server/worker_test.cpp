#include "server/address.hpp"
#include "server/host/site.hpp"
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <list>

namespace server {
namespace {

TEST(Worker, TakesItsClientsInTurnAndGivesEachAShare) {
    Worker worker(100, {8});
    for (int request = 0; request < 8; ++request)
        EXPECT_TRUE(worker.admit({"flood"}));
    EXPECT_FALSE(worker.admit({"flood"}));
    EXPECT_TRUE(worker.admit({"player"}));
    EXPECT_TRUE(worker.admit({"flood"}, false)) << "a client without a share of its own";

    std::promise<void> started;
    std::promise<void> go;
    std::mutex mutex;
    std::vector<std::string> order;
    const auto note = [&](std::string name) {
        return [&, name] {
            const std::scoped_lock lock(mutex);
            order.push_back(name);
        };
    };
    worker.post({"flood"}, [&, ready = go.get_future().share()] {
        started.set_value();
        ready.wait();
    });
    started.get_future().wait();
    for (int request = 1; request < 8; ++request)
        worker.post({"flood"}, note("flood" + std::to_string(request)));
    worker.post({"player"}, note("player"));
    worker.post({"friend"}, note("friend"));
    go.set_value();
    worker.join();
    EXPECT_THAT(order, testing::ElementsAre("flood1", "player", "friend", "flood2", "flood3", "flood4",
                                            "flood5", "flood6", "flood7"));
}

TEST(Worker, TheAccountsThreadGivesEachAddressItsShare) {
    TestServer host;
    asio::io_context io;
    Site site(*host.logic, io, std::chrono::seconds(1), 100, true);
    const std::size_t share = host.logic->limits().requestsPerAddress;
    for (std::size_t request = 0; request < share; ++request)
        EXPECT_TRUE(site.workerOf(Lane::Quick).admit({"flood"}));
    EXPECT_FALSE(site.workerOf(Lane::Quick).admit({"flood"}));
    EXPECT_TRUE(site.workerOf(Lane::Quick).admit({"player"}));
    EXPECT_TRUE(site.isExempt("127.0.0.1"));
    EXPECT_FALSE(site.isExempt("192.0.2.1"));
}

/// The /64s, /56s or IPv4 addresses of one network, each within its own share, ask for as many connections
/// and places on the accounts' thread as they may: the network holds a few times one address's share and no
/// more, this machine's own hold what they like, and a player elsewhere still gets a place.
TEST(Worker, ANetworksManyAddressesShareItsConnectionsAndRequests) {
    TestServer host;
    const Limits& limits = host.logic->limits();
    const auto perAddress = [](int limit) { return static_cast<std::size_t>(limit); };
    const struct {
        const char* flood;
        std::function<std::string(int)> addressOf;
        std::size_t shares; ///< How many times one address's share the flood holds.
    } cases[] = {
        {"/64s of one /56", [](int n) { return "2001:db8:1:" + std::to_string(n) + "::1"; }, 2},
        {"/56s of one /48", [](int n) { return "2001:db8:2:" + std::to_string(n) + "00::1"; }, 4},
        {"addresses of one /24", [](int n) { return "192.0.2." + std::to_string(n); }, 4},
        {"/48s", [](int n) { return "2001:db8:" + std::to_string(n + 10) + "::1"; }, 32},
        {"this machine's", [](int n) { return "127.0.0." + std::to_string(n + 1); }, 32},
    };
    constexpr int addresses = 32;
    for (const auto& [flood, addressOf, shares] : cases) {
        asio::io_context io;
        const std::size_t connections = perAddress(limits.connectionsPerAddress);
        // Exactly as many as the flood asks for.
        Site site(*host.logic, io, std::chrono::seconds(1), addresses * connections, true);
        std::list<Site::Place> open;
        for (int address = 0; address < addresses; ++address)
            for (std::size_t connection = 0; connection < connections; ++connection)
                if (auto place = site.enter(asio::ip::make_address(addressOf(address))))
                    open.push_back(std::move(*place));
        EXPECT_EQ(open.size(), shares * connections) << flood << ": connections";
        EXPECT_EQ(site.enter(asio::ip::make_address("2001:db8:99::1")).has_value(), shares < addresses)
            << flood << ": a player elsewhere";

        Worker& lane = site.workerOf(Lane::Quick);
        const std::size_t requests = perAddress(limits.requestsPerAddress);
        std::size_t admitted = 0;
        for (int address = 0; address < addresses; ++address) {
            const std::string client = addressOf(address);
            for (std::size_t request = 0; request < requests; ++request)
                admitted += lane.admit(groupsAtEachWidth(addressGroup(client)), !site.isExempt(client));
        }
        EXPECT_EQ(admitted, shares * requests) << flood << ": requests";
        EXPECT_TRUE(lane.admit(groupsAtEachWidth(addressGroup("198.51.100.1")))) << flood;
    }
}

/// Many addresses of one network ask for the passphrases' lane at once, each within its own share: the
/// network takes only a few places, and everybody else's sign-ins still get one.
TEST(Worker, ANetworksManyAddressesShareItsPlacesForSigningIn) {
    TestServer host;
    asio::io_context io;
    Site site(*host.logic, io, std::chrono::seconds(1), 100, true);
    Worker& lane = site.workerOf(Lane::Slow);
    const auto admitted = [&](const std::function<std::string(int)>& addressOf, int addresses) {
        int count = 0;
        for (int address = 0; address < addresses; ++address)
            for (int request = 0; request < 2; ++request)
                count += lane.admit(groupsAtEachWidth(addressGroup(addressOf(address))));
        return count;
    };
    const struct {
        const char* flood;
        std::function<std::string(int)> addressOf;
        int admitted;
    } cases[] = {
        {"/64s of one /56", [](int n) { return "2001:db8:1:" + std::to_string(n) + "::1"; }, 3},
        {"/56s of one /48", [](int n) { return "2001:db8:2:" + std::to_string(n) + "00::1"; }, 4},
        {"addresses of one /24", [](int n) { return "192.0.2." + std::to_string(n); }, 4},
        {"/48s", [](int n) { return "2001:db8:" + std::to_string(n + 10) + "::1"; }, 16},
    };
    for (const auto& [flood, addressOf, count] : cases)
        EXPECT_EQ(admitted(addressOf, 8), count) << flood;
    for (const char* player : {"198.51.100.1", "2001:db8:99::1", "203.0.113.5"})
        EXPECT_TRUE(lane.admit(groupsAtEachWidth(addressGroup(player)))) << player;
}

/// Thirty-two networks each ask for all the places for signing in that their addresses may have, and fill the
/// lane: each further client of a network that holds fewer, the flood's later networks and then other
/// players, takes the place of the newest request of a network that holds the most, which is refused.
TEST(Worker, ANetworkThatHoldsFewTakesAPlaceFromOneThatHoldsTheMost) {
    TestServer host;
    asio::io_context io;
    Site site(*host.logic, io, std::chrono::seconds(1), 100, true);
    Worker& lane = site.workerOf(Lane::Slow);
    const auto clientOf = [](const std::string& address) { return groupsAtEachWidth(addressGroup(address)); };
    // The lane is busy with a request that waits for the end of the test, so the others wait in the queue.
    std::promise<void> go;
    lane.post({"busy"}, [ready = go.get_future().share()] { ready.wait(); });
    std::size_t refused = 0;
    std::size_t flood = 0;
    for (int network = 0; network < 32; ++network)
        for (int address = 0; address < 2; ++address)
            for (int request = 0; request < 2; ++request) {
                const AddressGroups client = clientOf("2001:db8:" + std::to_string(network + 10) + ":" +
                                                      std::to_string(address) + "::1");
                if (lane.admit(client)) {
                    ++flood;
                    lane.post(
                        client, [] {}, [&refused] { ++refused; });
                }
            }
    EXPECT_EQ(flood - refused, 64U) << "the lane is full, two places a network";
    EXPECT_GT(refused, 0U) << "the first networks gave places to the later ones";
    EXPECT_FALSE(lane.admit(clientOf("2001:db8:10:9::1"))) << "a network that holds the most takes none";
    const std::size_t refusedBefore = refused;
    for (int player = 0; player < 5; ++player)
        EXPECT_TRUE(lane.admit(clientOf("198.51." + std::to_string(player) + ".1"))) << player;
    EXPECT_EQ(refused, refusedBefore + 5);
    EXPECT_FALSE(lane.admit(clientOf("198.51.0.2"))) << "it would hold as many as those that it took from";
    go.set_value();
}

} // namespace
} // namespace server
