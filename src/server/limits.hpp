#pragma once

#include <filesystem>
#include <string_view>

namespace server {

/// What the operator may bound, read at the start from the optional `limits.json` of the data folder. A key
/// that the file leaves out keeps its default here; docs/server.md lists them all.
struct Limits {
    static constexpr std::string_view fileName = "limits.json";

    /// Rooms that one account has made and that still live.
    int roomsPerAccount = 16;
    /// Living rooms in all. As the table fills, a network or an account may make another only while it holds
    /// fewer than are left.
    int livingRooms = 20'000;
    /// Bytes of numbered frames that the relay keeps for clients that have not acknowledged them, over all
    /// rooms. When they are spent, the seats that hold back the most go, late ones first.
    int relayBacklogBytes = 256 << 20;
    /// Bytes that the late seats of one account may hold back, over all rooms; beyond them its seat that
    /// holds back the most goes.
    int accountBacklogBytes = 4 << 20;
    /// The same for one /48 or IPv4 /24. Loopback is exempt.
    int addressBacklogBytes = 16 << 20;
    /// Visible rooms, where random players find them, that one account has made and sits in.
    int visibleRoomsPerAccount = 2;

    /// Tokens that one account holds at once, one a device or so; a login ages out the oldest beyond them.
    int tokensPerAccount = 8;
    /// Proofs that one identity holds at once; a sign-in ages out the oldest beyond them.
    int proofsPerIdentity = 8;

    // Of one client address, by the groups of its address at each width (an IPv4 address counts as a /64, its
    // /24 as a /48), where this machine's own is exempt. An hourly number is an allowance that refills: all
    // of it at once, then one each hour divided by it.
    /// Rooms an hour made beyond their accounts' first living one, which an address never pays for. The names
    /// of the /64's two keep those of the hourly counts that they replace, so that older files still start.
    int roomsPerAddress = 64;
    int roomsPer56 = 128;
    int roomsPer48 = 256;
    /// Living rooms made from one /48 or IPv4 /24, first rooms and all: the share of the relay's 20,000
    /// rooms that one network may hold.
    int livingRoomsPer48 = 1000;
    /// Accounts made an hour.
    int newAccountsPerAddress = 30;
    int newAccountsPer56 = 60;
    int newAccountsPer48 = 240;
    /// Connections open at once, of one /64 or IPv4 address.
    int connectionsPerAddress = 128;
    /// Requests waiting for the accounts' thread at once, of one /64 or IPv4 address.
    int requestsPerAddress = 16;

    /// Descriptors that connections leave free, for the database and the content.
    int descriptorReserve = 128;
    /// Wrong passphrases for one name from one /48 or IPv4 /24 that are answered without a wait.
    int passphraseTries = 5;
    /// Wrong passphrases for one name from all addresses together, beyond which every /48 or IPv4 /24 that
    /// has had its `passphraseTries` on it waits as long as the name; one with fewer keeps its own count.
    int passphraseTriesPerName = 50;
    /// The longest wait after a wrong passphrase, in seconds. The wait starts at one and doubles.
    int passphraseWaitSeconds = 900;

    /// The defaults, overridden by the file in `dataFolder` if there is one. Throws, naming the file and the
    /// key, for a file that is not a JSON object, an unknown key, or a value that is not a whole number in
    /// range.
    static Limits read(const std::filesystem::path& dataFolder);
    /// The same for the file's text.
    static Limits parse(std::string_view text);
};

} // namespace server
