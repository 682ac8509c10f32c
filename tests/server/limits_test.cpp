/*
 * Checks how limits are read from JSON text or from a folder's file: keys that are named replace
 * the defaults, and a bad value throws an error that an operator can act on. Defaults are taken
 * from a fresh `Limits{}`, so changing one does not break these tests.
 */
#include "server/limits.hpp"
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace server {
namespace {

using testing::HasSubstr;

TEST(Limits, AFileOverridesOnlyTheKeysThatItNames) {
    EXPECT_EQ(Limits::parse("{}").roomsPerAccount, Limits{}.roomsPerAccount);
    EXPECT_EQ(Limits::parse(R"({"roomsPerAccount": 3})").roomsPerAccount, 3);

    ScratchFolder folder;
    // The folder is still empty here: a missing file means the defaults and is no error.
    EXPECT_EQ(Limits::read(folder.path).roomsPerAccount, Limits{}.roomsPerAccount);
    std::ofstream(folder.path / Limits::fileName) << R"({"roomsPerAccount": 2})";
    EXPECT_EQ(Limits::read(folder.path).roomsPerAccount, 2);

    // A file written for the hourly counts of one address still starts the server.
    const Limits older = Limits::parse(R"({"roomsPerAddress": 8, "newAccountsPerAddress": 5})");
    EXPECT_EQ(older.roomsPerAddress, 8);
    EXPECT_EQ(older.newAccountsPerAddress, 5);
}

TEST(Limits, ABadValueIsRefusedByNameAndFile) {
    const struct {
        const char* text;
        // Text that the error must contain, which for a bad value or a misspelled key is the key
        // itself.
        const char* named;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"roomsPerAcount": 3})", "roomsPerAcount"},
        {R"({"roomsPerAccount": 0})", "roomsPerAccount"},
        {R"({"roomsPerAccount": -4})", "roomsPerAccount"},
        {R"({"roomsPerAccount": 3000000000})", "roomsPerAccount"},
        {R"({"roomsPerAccount": 2.5})", "roomsPerAccount"},
        {R"({"roomsPerAccount": "3"})", "roomsPerAccount"},
        {R"({"descriptorReserve": 15})", "descriptorReserve"},
        {R"({"livingRoomsPer48": 0})", "livingRoomsPer48"},
        {R"({"roomsPer56": 0})", "roomsPer56"},
        {R"({"relayBacklogBytes": 65536})", "relayBacklogBytes"},
    };
    // The values cover zero, a negative, a fraction, a string and 3000000000, which is above the
    // 32-bit signed maximum of 2147483647. The 15 and the 65536 are positive whole numbers and
    // still refused, so those keys have bounds of their own.
    for (const auto& [text, named] : cases) {
        try {
            Limits::parse(text);
            // Reached only when `parse` returns; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << text << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(named)) << text;
            // The file is named even though `parse` was given only the text.
            EXPECT_THAT(error.what(), HasSubstr("limits.json")) << text;
        }
    }
}

} // namespace
} // namespace server
