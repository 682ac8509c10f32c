// One hostile client against the server's logic, and the others who go on playing.

#include "server/accounts/portrait.hpp"
#include "server/address.hpp"
#include "support/test_server.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(AddressGroup, AnIpv6AddressCountsByItsSlash64) {
    for (const auto& [address, group] : {std::pair{"203.0.113.7", "203.0.113.7"},
                                         {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
                                         {"2001:DB8:1:2::ffff", "2001:db8:1:2::/64"},
                                         {"::ffff:198.51.100.4", "198.51.100.4"},
                                         {"not an address", "not an address"}})
        EXPECT_EQ(addressGroup(address), group) << address;
    for (const char* address : {"", "127.0.0.1", "127.3.0.9", "::1", "::ffff:127.0.0.1"})
        EXPECT_EQ(countedGroup(address), "") << address;
    for (const char* address : {"10.0.0.1", "::2", "2001:db8::1", "128.0.0.1", "::ffff:198.51.100.4"})
        EXPECT_EQ(countedGroup(address), addressGroup(address)) << address;
}

TEST(AddressGroup, AGroupLiesInOneOfEachWiderWidth) {
    for (const auto& [address, groups] : {
             std::pair{"2001:db8:1:2:3:4:5:6",
                       AddressGroups{"2001:db8:1:2::/64", "2001:db8:1::/56", "2001:db8:1::/48"}},
             {"2001:db8:1:2ff:3::", {"2001:db8:1:2ff::/64", "2001:db8:1:200::/56", "2001:db8:1::/48"}},
             {"203.0.113.7", {"203.0.113.7", "", "203.0.113.0/24"}},
             {"::ffff:203.0.113.7", {"203.0.113.7", "", "203.0.113.0/24"}},
             {"not an address", {"not an address", "", ""}},
             {"", {"", "", ""}},
         })
        EXPECT_EQ(groupsAtEachWidth(addressGroup(address)), groups) << address;
}

/// What a proxy on this machine forwards, and what a client could have put there: only a plain address names
/// a client, and nothing else that it forwards is exempt or a group of its own.
TEST(AddressGroup, AForwardedAddressIsBelievedOnlyWhenItIsPlain) {
    const std::string unnamed = "unnamed client of 127.0.0.1";
    const struct {
        const char* peer;
        std::optional<std::string_view> forwardedFor;
        std::string client;
    } cases[] = {
        {"192.0.2.1", std::nullopt, "192.0.2.1"},
        {"::ffff:192.0.2.1", std::nullopt, "192.0.2.1"},
        {"::ffff:127.0.0.1", std::nullopt, "127.0.0.1"},
        {"2001:DB8::1", std::nullopt, "2001:db8::1"},
        {"192.0.2.1", "198.51.100.7", "192.0.2.1"},
        {"::ffff:192.0.2.1", "198.51.100.7", "192.0.2.1"},
        {"127.0.0.1", "198.51.100.7", "198.51.100.7"},
        {"::ffff:127.0.0.1", "198.51.100.7", "198.51.100.7"},
        {"::1", "10.0.0.1, 198.51.100.7", "198.51.100.7"},
        {"127.0.0.1", "10.0.0.1,198.51.100.7 ", "198.51.100.7"},
        {"127.0.0.1", "::ffff:198.51.100.7", "198.51.100.7"},
        {"127.0.0.1", "2001:DB8:0:0::7", "2001:db8::7"},
        {"127.0.0.1", "::ffff:127.0.0.1", "127.0.0.1"},
        {"127.0.0.1", "198.51.100.7:4000", unnamed},
        {"127.0.0.1", "[2001:db8::7]", unnamed},
        {"127.0.0.1", "[2001:db8::7]:4000", unnamed},
        {"127.0.0.1", "fe80::7%eth0", unnamed},
        {"127.0.0.1", "unknown", unnamed},
        {"127.0.0.1", "198.51.100.7,", unnamed},
        {"127.0.0.1", "198.51.100.7, ", unnamed},
        {"127.0.0.1", "", unnamed},
        {"127.0.0.1", "_hidden", unnamed},
        {"::ffff:127.0.0.1", "unknown", unnamed},
    };
    for (const auto& [peer, forwardedFor, client] : cases) {
        const std::string taken = forwardedClient(peer, forwardedFor);
        EXPECT_EQ(taken, client) << peer << " forwarding " << forwardedFor.value_or("nothing");
        if (client == unnamed) {
            EXPECT_EQ(groupsAtEachWidth(countedGroup(taken)), (AddressGroups{unnamed, "", ""}));
        }
    }
}

class Abuse : public testing::Test {
protected:
    Response from(const std::string& client, const std::string& path, const Json& body) {
        return host.logic->answer({"POST", path, {}, body.dump(), client});
    }

    Response newGuest(const std::string& client) {
        const std::string device = "device" + std::to_string(++devices_);
        return from(client, "/zuduru/users/registerUser",
                    {{"userName", "Guest"}, {"emailId", device}, {"password", device}});
    }

    /// How many of `attempts` new guests from the addresses that `addressOf` gives in turn are made.
    int madeFrom(const std::function<std::string(int)>& addressOf, int attempts) {
        int made = 0;
        for (int attempt = 0; attempt < attempts; ++attempt)
            made += newGuest(addressOf(attempt)).status == 200;
        return made;
    }

    Response signIn(const std::string& client, const char* name, const char* passphrase) {
        return from(client, "/identity/signin", {{"name", name}, {"passphrase", passphrase}});
    }

    TestServer host;
    const Limits limits;

private:
    int devices_ = 0;
};

/// One user behind a shared address makes all the guests that it can: the address is slowed to its hourly
/// rate and not shut, a neighbour behind it gets through at that rate, and nobody else waits at all.
TEST_F(Abuse, AnAddressThatMakesManyAccountsIsSlowedAndNotShut) {
    const auto carrier = [](int) { return "203.0.113.9"; };
    EXPECT_EQ(madeFrom(carrier, 2 * limits.newAccountsPerAddress), limits.newAccountsPerAddress);
    const Response refused = newGuest("203.0.113.9");
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused.body, HasSubstr("try again in 120 s"));
    host.advance(AddressAllowance::hour / limits.newAccountsPerAddress);
    EXPECT_EQ(newGuest("203.0.113.9").status, 200) << "a neighbour, at the address's rate";
    EXPECT_EQ(newGuest("203.0.113.9").status, 429);

    // A subscriber with many /64s, or a provider's /24, has the wider widths' shares and no more.
    const auto slash56 = [](int count) { return "2001:db8:7:" + std::to_string(count % 100) + "::1"; };
    EXPECT_EQ(madeFrom(slash56, 2 * limits.newAccountsPer56), limits.newAccountsPer56);
    const auto slash48 = [](int count) { return "2001:db8:8:" + std::to_string(count % 100) + "00::1"; };
    EXPECT_EQ(madeFrom(slash48, 2 * limits.newAccountsPer48), limits.newAccountsPer48);
    const auto block = [](int count) { return "198.51.100." + std::to_string(count % 200); };
    EXPECT_EQ(madeFrom(block, 2 * limits.newAccountsPer48), limits.newAccountsPer48);

    // Others sign up, and the attacker's own accounts still log in.
    EXPECT_EQ(newGuest("198.51.101.1").status, 200);
    EXPECT_EQ(newGuest("2001:db8:9::1").status, 200);
    EXPECT_EQ(newGuest("203.0.113.10").status, 200) << "another address of the carrier's /24";
    EXPECT_EQ(newGuest("").status, 200) << "the game's own server";
    EXPECT_EQ(madeFrom([](int) { return "127.0.0.1"; }, 2 * limits.newAccountsPer48),
              2 * limits.newAccountsPer48)
        << "a load test";
    const Json first{{"emailId", "device1"}, {"password", "device1"}};
    EXPECT_EQ(Json::parse(from("203.0.113.9", "/zuduru/users/loginUser", first).body)["status"], true);

    host.advance(AddressAllowance::hour);
    EXPECT_EQ(madeFrom(carrier, 2 * limits.newAccountsPerAddress), limits.newAccountsPerAddress)
        << "whole again";
}

/// A user that has made no accounts for ten hours makes as many as it can at once, from one address, a /56
/// and a /24: each allowance is whole, and no larger for the hours unused, and a neighbour elsewhere signs
/// up.
TEST_F(Abuse, AnAllowanceLeftUnusedIsWholeAndNoMore) {
    const struct {
        const char* network;
        std::function<std::string(int)> addressOf;
        int allowance;
    } cases[] = {
        {"an address", [](int) { return "203.0.113.9"; }, limits.newAccountsPerAddress},
        {"a /56", [](int n) { return "2001:db8:7:" + std::to_string(n % 100) + "::1"; },
         limits.newAccountsPer56},
        {"a /24", [](int n) { return "198.51.100." + std::to_string(n % 200); }, limits.newAccountsPer48},
    };
    for (const auto& [network, addressOf, allowance] : cases)
        EXPECT_EQ(madeFrom(addressOf, allowance), allowance) << network;
    host.advance(std::chrono::hours(10));
    for (const auto& [network, addressOf, allowance] : cases)
        EXPECT_EQ(madeFrom(addressOf, 2 * allowance), allowance) << network;
    EXPECT_EQ(newGuest("192.0.2.1").status, 200);
}

TEST_F(Abuse, WrongPassphrasesFromANetworkMakeItWaitLongerAndLonger) {
    ASSERT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200);
    // Any address of one /24.
    auto guess = [&, attempt = 0]() mutable {
        return signIn("203.0.113." + std::to_string(++attempt % 8), "ASHA", "guess").status;
    };
    for (int attempt = 0; attempt < limits.passphraseTries; ++attempt)
        EXPECT_EQ(guess(), 401);
    // Refused before the passphrase is even hashed, until the wait is over.
    EXPECT_EQ(guess(), 429);
    EXPECT_EQ(signIn("198.51.100.2", "Bela", "x").status, 200) << "another name";

    std::vector<int> waits;
    for (int wait = 1; waits.size() < 12; ++wait) {
        host.advance(std::chrono::seconds(1));
        if (guess() == 401) {
            waits.push_back(wait);
            wait = 0;
        }
    }
    EXPECT_THAT(waits, testing::ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 900, 900));
}

/// Guesses at a name from a few networks, and then from many: the owner signs in every time, gives the
/// guessers no fresh tries by doing so, and the device that signed in before gets through even from a
/// network that guesses.
TEST_F(Abuse, GuessesAtANameLeaveItsOwnerBe) {
    ASSERT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200);
    const auto guessFrom = [&](const std::string& address) {
        return signIn(address, "asha", "guess").status;
    };
    for (int attempt = 0; attempt < 11; ++attempt) {
        guessFrom("203.0.113.1");
        host.advance(std::chrono::seconds(6));
    }
    for (int attempt = 0; attempt < 15; ++attempt) {
        EXPECT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200);
        EXPECT_EQ(guessFrom("203.0.113.1"), 429) << "the owner's sign-in gave the guesser no fresh tries";
    }

    // Over all networks together the name has its own, looser limit, which holds back only those that have
    // used their own tries.
    for (int network = 0; network < limits.passphraseTriesPerName; ++network)
        EXPECT_EQ(guessFrom("192.0." + std::to_string(network) + ".1"), 401);
    for (int attempt = 1; attempt < limits.passphraseTries; ++attempt)
        EXPECT_EQ(guessFrom("192.0.0.1"), 401);
    EXPECT_EQ(guessFrom("192.0.0.1"), 429) << "this network's tries, and the name's limit";
    const Response owner = signIn("198.51.100.1", "Asha", "open sesame");
    EXPECT_EQ(owner.status, 200) << "the owner's network never failed";
    const std::string proof = Json::parse(owner.body).value("proof", "");

    const auto fromDevice = [&](const std::string& passphrase, const std::string& heldProof) {
        return host.logic
            ->answer({"POST",
                      "/identity/signin",
                      {{"X-Identity-Proof", heldProof}},
                      Json{{"name", "Asha"}, {"passphrase", passphrase}}.dump(),
                      "203.0.113.1"})
            .status;
    };
    EXPECT_EQ(signIn("203.0.113.1", "Asha", "open sesame").status, 429) << "from the guessers' own network";
    EXPECT_EQ(fromDevice("open sesame", proof), 200) << "unless it is the device that signed in before";
    const std::string bela = Json::parse(signIn("198.51.100.3", "Bela", "x").body).at("proof");
    EXPECT_EQ(fromDevice("open sesame", bela), 429) << "another identity's proof lets nobody through";
    EXPECT_EQ(fromDevice("open sesame", "made up"), 429);
    for (int attempt = 0; attempt < limits.passphraseTries; ++attempt)
        EXPECT_EQ(fromDevice("typo", proof), 401);
    EXPECT_EQ(fromDevice("typo", proof), 429) << "a device with a proof has a back-off of its own";
}

/// Wrong passphrases for a name from sixty /24s, and one from a fresh /24 again after each of the owner's own
/// typos: the owner, on its own network, mistypes as often as its network has free tries and signs in each
/// time, while a network that has used its tries waits as long as the name does, and other names are let be.
TEST_F(Abuse, TheOwnersTyposWhileItsNameIsGuessedAtCostItNoWait) {
    ASSERT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200);
    int networks = 0;
    const auto guessFromAFreshNetwork = [&] {
        ++networks;
        return signIn("10." + std::to_string(networks / 256) + "." + std::to_string(networks % 256) + ".1",
                      "asha", "guess")
            .status;
    };
    for (int guess = 0; guess < 60; ++guess)
        ASSERT_EQ(guessFromAFreshNetwork(), 401);
    for (int typos = 1; typos < limits.passphraseTries; ++typos) {
        for (int typo = 0; typo < typos; ++typo)
            EXPECT_EQ(signIn("198.51.100.1", "Asha", "typo").status, 401);
        EXPECT_EQ(guessFromAFreshNetwork(), 401) << "which starts the name's wait again";
        EXPECT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200) << typos << " typos";
    }

    for (int guess = 1; guess < limits.passphraseTries; ++guess)
        EXPECT_EQ(signIn("10.0.1.1", "asha", "guess").status, 401)
            << "a guesser's network keeps its count too";
    host.advance(std::chrono::seconds(2));
    const Response refused = signIn("10.0.1.1", "Asha", "open sesame");
    EXPECT_EQ(refused.status, 429) << "its own wait is over, and the name's is not";
    EXPECT_THAT(refused.body, HasSubstr("try again in 898 s"));
    EXPECT_EQ(signIn("10.0.1.1", "Bela", "x").status, 200);
}

/// A sign-in that must wait is answered without the disk and without a hash, so the host answers it before it
/// takes a place among the sign-ins waiting to be checked; so is one with a proof that the server does not
/// hold, which is as good as none, and only one that it holds, since before a restart too, is looked up.
TEST_F(Abuse, ASignInThatMustWaitIsAnsweredAtOnce) {
    const auto request = [](const char* client, Headers headers = {}) {
        return Request{"POST", "/identity/signin", std::move(headers),
                       Json{{"name", "Asha"}, {"passphrase", "guess"}}.dump(), client};
    };
    ASSERT_EQ(signIn("198.51.100.1", "Asha", "open sesame").status, 200);
    EXPECT_FALSE(host.logic->answerAtOnce(request("203.0.113.1")));
    for (int attempt = 0; attempt < limits.passphraseTries; ++attempt)
        ASSERT_EQ(host.logic->answer(request("203.0.113.1")).status, 401);

    const std::optional<Response> refused = host.logic->answerAtOnce(request("203.0.113.2"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
    EXPECT_THAT(refused->body, HasSubstr("Too many wrong passphrases"));
    EXPECT_FALSE(host.logic->answerAtOnce(request("198.51.100.1"))) << "another network";
    // A guess with a proof that the server does not hold would take a place on the lane for nothing.
    const auto proofOf = [&](const char* name) {
        return Json::parse(signIn("198.51.100.1", name, name).body).at("proof").get<std::string>();
    };
    const std::string agedOut = proofOf("Cleo");
    for (int proof = 0; proof < limits.proofsPerIdentity; ++proof)
        proofOf("Cleo");
    const std::string proof = Json::parse(signIn("198.51.100.1", "Asha", "open sesame").body).at("proof");
    const auto isAnsweredAtOnce = [&](const std::string& heldProof) {
        const std::optional<Response> answer =
            host.logic->answerAtOnce(request("203.0.113.1", {{"X-Identity-Proof", heldProof}}));
        return answer && answer->status == 429;
    };
    for (const std::string& junk :
         {std::string("x"), proof.substr(1), proof + "0", std::string(32, 'F'), std::string(31, 'f') + "g",
          std::string(32, ' '), std::string(32, 'f'), std::string(32, '0'), agedOut})
        EXPECT_TRUE(isAnsweredAtOnce(junk)) << "a proof of \"" << junk << "\"";
    for (const std::string& held : {proof, proofOf("Cleo")})
        EXPECT_FALSE(host.logic->answerAtOnce(request("203.0.113.1", {{"X-Identity-Proof", held}})))
            << "a proof that is held is looked up on the lane: " << held;
    EXPECT_EQ(host.logic->answer(request("203.0.113.1", {{"X-Identity-Proof", proof}})).status, 401)
        << "the owner's device, with its own count, is checked";
    EXPECT_FALSE(host.logic->answerAtOnce({"POST", "/identity/signin", {}, "{", "203.0.113.1"}))
        << "its own answer says what is wrong";
    EXPECT_FALSE(host.logic->answerAtOnce({"GET", "/identity/me", {}, "", "203.0.113.1"}));

    host.restart();
    for (int attempt = 0; attempt < limits.passphraseTries; ++attempt)
        ASSERT_EQ(host.logic->answer(request("203.0.113.1")).status, 401);
    EXPECT_FALSE(host.logic->answerAtOnce(request("203.0.113.1", {{"X-Identity-Proof", proof}})))
        << "held since before the restart";
    EXPECT_TRUE(isAnsweredAtOnce(agedOut));
    EXPECT_TRUE(isAnsweredAtOnce(std::string(32, 'f')));
}

TEST(Portraits, EachIsDrawnOnceWhileItIsAmongTheRecent) {
    std::vector<std::string> drawn;
    Portraits portraits(2, [&](std::string_view id) {
        drawn.emplace_back(id);
        return "png of " + std::string(id);
    });
    for (int request = 0; request < 1000; ++request)
        EXPECT_EQ(portraits.of(request % 2 ? "a" : "b"), request % 2 ? "png of a" : "png of b");
    portraits.of("c");
    portraits.of("a");
    portraits.of("b");
    EXPECT_THAT(drawn, testing::ElementsAre("b", "a", "c", "b"));
}

TEST_F(Abuse, ALinkThatLeadsOutOfTheContentIsNotFollowed) {
    namespace fs = std::filesystem;
    const fs::path files = host.folder.path / "content/files";
    fs::create_directory_symlink("/", files / "root");
    fs::create_symlink("../../ludo.sqlite", files / "database");
    fs::create_symlink("../variables.json", files / "variables");
    fs::create_directory_symlink(host.folder.path, host.folder.path / "content/pictures/data");

    const ContentFolder content(host.folder.path / "content");
    for (const char* path : {"files/root/etc/passwd", "files/database", "pictures/data/ludo.sqlite"}) {
        EXPECT_FALSE(content.read(path)) << path;
        EXPECT_EQ(host.logic->answer({"GET", std::string("/liveops/") + path}).status, 404) << path;
    }
    EXPECT_EQ(content.read("files/variables"), content.read("variables.json")) << "a link within is fine";
    EXPECT_THAT(content.list("files/"), testing::Contains("variables"));
    EXPECT_THAT(content.list("files/"), Not(testing::Contains("database")));
    EXPECT_THAT(content.list("pictures/"), Not(testing::Contains(HasSubstr("ludo"))));
}

TEST_F(Abuse, WithoutDescriptorsTheContentIsBusyAndNotBroken) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    // A refusal before, so that a sanitiser has checked its type while it still had descriptors for that.
    ASSERT_EQ(host.logic->answer({"GET", "/liveops/files/none"}).status, 404);
    std::vector<int> taken;
    rlimit lowered = original;
    lowered.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int descriptor; (descriptor = dup(0)) >= 0;)
        taken.push_back(descriptor);
    const Response answer = host.logic->answer({"GET", "/liveops/variables"});
    for (const int descriptor : taken)
        close(descriptor);
    setrlimit(RLIMIT_NOFILE, &original);

    EXPECT_EQ(answer.status, 503);
    EXPECT_THAT(answer.body, Not(HasSubstr("malformed")));
    EXPECT_EQ(host.logic->answer({"GET", "/liveops/variables"}).status, 200);
}

} // namespace
} // namespace server
