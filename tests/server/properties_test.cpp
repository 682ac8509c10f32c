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

} // namespace
} // namespace server
