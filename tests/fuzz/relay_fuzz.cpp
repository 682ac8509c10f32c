// Each line is a frame from one of three logged-in clients: "<client digit><frame>". "<digit>!" breaks that
// client's link and connects it again, and "t" lets nine seconds pass.

#include "support/test_server.hpp"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace server;
    static TestServer host;
    static const std::array accounts{host.signUp("a"), host.signUp("b"), host.signUp("c")};
    Relay& relay = host.logic->relay();

    std::array<Relay::ConnectionId, accounts.size()> connections{};
    const auto connect = [&](std::size_t client) {
        relay.close(connections[client]);
        connections[client] = relay.open({[](const Frame&) {}, [] {}}, "127.0.0.1");
        relay.receive(connections[client], R"(hello {"app":"","version":"","region":"","nick":")" +
                                               std::to_string(accounts[client].id) + R"(","token":")" +
                                               accounts[client].token + "\"}");
    };
    for (std::size_t client = 0; client < connections.size(); ++client)
        connect(client);

    std::istringstream lines(std::string(data, data + size));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t client = static_cast<unsigned char>(line[0]) % connections.size();
        if (line.empty() || line == "t")
            host.advance(9s);
        else if (line.substr(1) == "!")
            connect(client);
        else
            relay.receive(connections[client], std::string_view(line).substr(1));
    }

    // Whatever happened, nothing may stay for ever.
    host.advance(10min);
    if (!relay.isIdle())
        std::abort();
    return 0;
}
