#include "server/relay/properties.hpp"

#include <gtest/gtest.h>

namespace server {
namespace {

// The size is what the members come to as text, with a changed member counted as it is now, not as it was.
TEST(Properties, ChangesAreCountedByWhatTheyHoldNow) {
    // {"a":"12345678"} is 15 bytes of name, value and separators.
    Properties properties(17);
    EXPECT_TRUE(properties.merge({{"a", "12345678"}}));
    EXPECT_FALSE(properties.merge({{"b", 1}}));
    EXPECT_TRUE(properties.merge({{"a", "1234567890"}}));
    EXPECT_FALSE(properties.merge({{"a", "12345678901"}}));
    // Shrinking a member makes room for others, however many times it has changed before.
    EXPECT_TRUE(properties.merge({{"a", "1"}}));
    EXPECT_TRUE(properties.merge({{"a", 1}, {"b", 1}}));
    EXPECT_FALSE(properties.merge({{"b", "12345"}}));
    // Members are matched by name, whatever order a change lists them in.
    EXPECT_TRUE(properties.merge({{"b", "1234"}, {"a", 0}}));
    EXPECT_FALSE(properties.merge({{"a", 10}}));
    EXPECT_TRUE(properties.merge({{"b", ""}}));
    EXPECT_EQ(properties.json(), Json({{"a", 0}, {"b", ""}}));
}

// The relay sends the text that a change was measured by, so it must be the one that writing the change
// gives.
TEST(Properties, AChangeIsWrittenAsTheLibraryWritesIt) {
    Properties properties(1 << 10);
    for (const Json& change :
         {Json::object(), Json{{"a", 1}}, Json{{"a", "say \"hi\"\n\\"}, {"b\t\"", -0.5}},
          Json{{"é", "\xff\xfe ünï"}, {"\x01", nullptr}}, Json{{"a", {{"x", {1, "2", true}}}}, {"c", 1e300}},
          Json{{"b", Json::array()}, {"a", Json::object()}, {"d", 18446744073709551615U}}}) {
        std::string written = "unchanged";
        EXPECT_TRUE(properties.merge(change, written));
        EXPECT_EQ(written, toText(change)) << toText(change);
    }
    std::string written = "unchanged";
    EXPECT_FALSE(properties.merge({{"a", std::string(2 << 10, 'x')}}, written));
    EXPECT_EQ(written, "unchanged");
}

} // namespace
} // namespace server
