#include "server/host/site.hpp"
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <future>

namespace server {
namespace {

TEST(Worker, TakesItsClientsInTurnAndGivesEachAShare) {
    Worker worker(100, 8);
    for (int request = 0; request < 8; ++request)
        EXPECT_TRUE(worker.admit("flood"));
    EXPECT_FALSE(worker.admit("flood"));
    EXPECT_TRUE(worker.admit("player"));
    EXPECT_TRUE(worker.admit("flood", false)) << "a client without a share of its own";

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
    worker.post("flood", [&, ready = go.get_future().share()] {
        started.set_value();
        ready.wait();
    });
    started.get_future().wait();
    for (int request = 1; request < 8; ++request)
        worker.post("flood", note("flood" + std::to_string(request)));
    worker.post("player", note("player"));
    worker.post("friend", note("friend"));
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
        EXPECT_TRUE(site.workerOf(Lane::Quick).admit("flood"));
    EXPECT_FALSE(site.workerOf(Lane::Quick).admit("flood"));
    EXPECT_TRUE(site.workerOf(Lane::Quick).admit("player"));
    EXPECT_TRUE(site.isExempt("127.0.0.1"));
    EXPECT_FALSE(site.isExempt("192.0.2.1"));
}

} // namespace
} // namespace server
