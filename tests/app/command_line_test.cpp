/*
 * Checks how start-up arguments become launch options or an early exit, and how a data folder is
 * tied to the first server that claims it.
 */
#include "app/launch/command_line.hpp"
#include "app/launch/home_server.hpp"
#include "support/test_client.hpp"

namespace {

// The result holds one of two types, and std::get throws on the wrong one, which fails the test.
auto parse(const QString& arguments) {
    return parseCommandLine(("ludo " + arguments).split(' ', Qt::SkipEmptyParts), "/home");
}

} // namespace

TEST(CommandLine, EachServerHasItsOwnProfile) {
    // The server names the folder: Host:81 over http becomes http_host_81, while slashes in a path
    // become %2F, so that ../.. stays inside a single folder name.
    for (const auto& [arguments, folder] :
         {std::pair{"", "/home/brightreel-ludo/local/files"},
          {"--server http://Host:81/", "/home/brightreel-ludo/http_host_81/files"},
          {"--server https://host/a/../..", "/home/brightreel-ludo/https_host%2Fa%2F..%2F../files"},
          {"--server http://host --data-dir /else", "/else"}})
        EXPECT_EQ(std::get<LaunchOptions>(parse(arguments)).dataFolder, folder);
}

TEST(CommandLine, ABadArgumentGivesOneLineAndAFailure) {
    for (const char* arguments :
         {"--what", "stray", "--data-dir", "--data-dir=", "--server ftp://host", "--server host"}) {
        const auto exit = std::get<EarlyExit>(parse(arguments));
        EXPECT_NE(exit.exitCode, 0) << arguments;
        EXPECT_FALSE(exit.text.contains('\n')) << arguments;
    }
    EXPECT_EQ(std::get<EarlyExit>(parse("--version")).exitCode, 0);
}

TEST(CommandLine, AProfileStaysWithItsFirstServer) {
    Simulation simulation;
    const QString folder = simulation.makeFolder();
    // A true result is a refusal.
    EXPECT_FALSE(claimForServer({folder, "http://a"}));
    EXPECT_TRUE(claimForServer({folder, "http://b"}));
    EXPECT_TRUE(claimForServer({folder, ""}));
    EXPECT_FALSE(claimForServer({folder, "http://a"}));

    // The cut-off JSON counts as no claim, so the empty server gets the folder and the former
    // owner is then refused.
    writeFileAtomically(folder + "/home_server.json", R"({"server":"ht)");
    EXPECT_FALSE(claimForServer({folder, ""})) << "a damaged file must not lock the player out";
    EXPECT_TRUE(claimForServer({folder, "http://a"}));
}
