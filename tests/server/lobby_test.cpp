#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <set>

namespace server {
namespace {

/// Someone who has made one friends room, and so knows one code, learns nothing of the codes of other rooms.
TEST(Lobby, FriendsRoomCodesAreDrawnAtRandomAndCarryASecret) {
    TestServer host;
    std::set<std::string> codes;
    std::set<std::int64_t> steps;
    std::int64_t previous = 0;
    for (int count = 0; count < 200; ++count) {
        const Response answer = host.logic->answer({"GET", "/UniqueRoom/getRoomCode", {}, {}});
        const std::string code = Json::parse(answer.body).at("room_code");
        EXPECT_THAT(code, testing::MatchesRegex("[1-9][0-9]{5}[a-km-np-z]{6}"));
        codes.insert(code);
        const std::int64_t digits = std::stoll(code.substr(0, 6));
        steps.insert((digits - previous + 900'000) % 900'000);
        previous = digits;
    }
    EXPECT_EQ(codes.size(), 200U);
    EXPECT_GT(steps.size(), 190U) << "the digits follow no step";
}

} // namespace
} // namespace server
