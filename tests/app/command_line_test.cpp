#include "app/launch/command_line.hpp"
#include "support/test_client.hpp"

namespace {

auto parse(const QString& arguments) {
    return parseCommandLine(("ludo " + arguments).split(' ', Qt::SkipEmptyParts), "/home");
}

} // namespace

TEST(CommandLine, EachServerHasItsOwnProfile) {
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
