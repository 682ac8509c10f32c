#include "server/json.hpp"
#include "support/same_tree.hpp"

#include <gtest/gtest.h>

namespace server {
namespace {

// Plain texts take a faster reader than the library's, which must not show in what a frame reads as.
TEST(Json, AnObjectReadsAsTheLibraryReadsIt) {
    for (const std::string text :
         {R"({"name":"room-1","maxPlayers":4,"visible":true,"properties":{}})",
          R"({ "a" : [1, -2, null, false, {"b": "c\"\\\/\n"}] })", R"({"a":1,"b":2,"a":3})",
          R"({"matchDetails":"{\"users\":[\"1\",\"NA\"],\"dice\":\"-0\"}"})",
          R"({"a":-0,"b":123456789012345678,"c":1234567890123456789})", R"({"a":1.5,"b":1e3})",
          "{\"name\":\"\xc3\xa9\",\"e\":\"\\u00e9\"}", R"({"a":"\u0000"})", R"({"a":01})", R"({"a":1,})",
          R"({"a":1} x)", R"([{"a":1}])", R"("text")", "", "{"}) {
        const Json theirs = Json::parse(text, nullptr, false);
        const std::optional<Json> ours = parseObject(text);
        ASSERT_EQ(ours.has_value(), !theirs.is_discarded() && theirs.is_object()) << text;
        if (ours) {
            EXPECT_TRUE(isSameTree(*ours, theirs)) << text;
        }
    }
}

} // namespace
} // namespace server
