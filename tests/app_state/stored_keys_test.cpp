/*
 * Starts the app on a stored preferences file and reads the values back through the constants in
 * pref, so a constant that is respelled no longer finds its value. The profile is put in the data
 * folder, the client is restarted on it, and tables of keys and expected values are then walked
 * with the getter that suits their type. The numbers in the tables are all different, which ties
 * each one to a single key.
 */
#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "support/test_client.hpp"

// Stored profiles rely on each key's spelling: a profile that an earlier version wrote reads back whole.
TEST(StoredKeys, AProfileOfAnEarlierVersionReadsBackWhole) {
    // The client comes first because it supplies the data folder, so it has already started once
    // without this profile.
    TestClient client;
    // The copy takes the place of whatever preferences the first start may have left under that
    // name.
    writeFileAtomically(client.dataFolder() + "/preferences.json",
                        readFile(LUDO_SOURCE_DIR "/tests/app_state/earlier_profile.json").value());
    // A kill gives the running app no orderly end, in which it could store the preferences it
    // holds in memory over the file just put there.
    client.killAndRestart();

    // A constant that took over another one's key would read that key's number and fail: if sound
    // and music changed places, sound would give 120 where 119 is expected. The numbers missing
    // from this run, 116 and 141 to 151, belong to the numbered keys further down.
    const std::pair<const char*, int> counts[] = {{pref::guestUserId, 101},
                                                  {pref::isUserLogedIN, 102},
                                                  {pref::isUserLogIn, 103},
                                                  {pref::FirstTimeLogin, 104},
                                                  {pref::isFirstTimeFb, 105},
                                                  {pref::isSigningOut, 106},
                                                  {pref::Agreement, 107},
                                                  {pref::FirstTime, 108},
                                                  {pref::FirstTimeCountry, 109},
                                                  {pref::PlayerImageId, 110},
                                                  {pref::ProfilePictureSource, 111},
                                                  {pref::isLoginWithFacebook, 112},
                                                  {pref::isTime, 113},
                                                  {pref::isClaimed, 114},
                                                  {pref::forcecancel, 115},
                                                  {pref::userID, 117},
                                                  {pref::referalCode, 118},
                                                  {pref::sound, 119},
                                                  {pref::music, 120},
                                                  {pref::firstSound, 121},
                                                  {pref::TotalCoin, 122},
                                                  {pref::TotalDiamond, 123},
                                                  {pref::WinMatchCount, 124},
                                                  {pref::loseMatchCount, 125},
                                                  {pref::levelcount, 126},
                                                  {pref::WinComputerMatchCount, 127},
                                                  {pref::LossComputerMatchCount, 128},
                                                  {pref::SelectedDice, 129},
                                                  {pref::addsRevenue, 130},
                                                  {pref::facebookLikeDone, 131},
                                                  {pref::gettingCoin, 132},
                                                  {pref::isClickYes, 133},
                                                  {pref::doublecup, 134},
                                                  {pref::priceValue, 135},
                                                  {pref::ActiveComputer, 136},
                                                  {pref::mode, 137},
                                                  {pref::playercount, 138},
                                                  {pref::FriendsBettingMaxLimit, 139},
                                                  {pref::FriendsBettingMinLimit, 140},
                                                  {pref::dicevalue, 152},
                                                  {pref::playersNumber, 153},
                                                  {pref::Remove, 154},
                                                  {pref::DiceTuto, 155},
                                                  {pref::TokenTuto, 156}};
    // These are read as text even where they act like a switch, such as isOtherSound with "on", or
    // hold a whole JSON object, as profileBeforeSignIn does.
    const std::pair<const char*, const char*> texts[] = {
        {pref::MobileNo, "9800000001"},
        {pref::emailId, "asha@mail.example"},
        {pref::profileBeforeSignIn, "{\"fbname\":\"Asha\"}"},
        {pref::fbname, "Asha"},
        {pref::countryName, "India"},
        {pref::gender, "female"},
        {pref::facebookProfileUrl, "https://pictures.example/asha.png"},
        {pref::baseurl, "http://server.example"},
        {pref::fbemail, "asha@mail.example"},
        {pref::Language, "Hindi"},
        {pref::isOtherSound, "on"},
        {pref::isBgSound, "off"},
        {pref::currentPlayer, "green"},
        {pref::Board, "yellow"},
        {pref::ChoseGender, "male"},
        {pref::SavedRoomId, "r-18"}};
    // Each entry names a row of keys rather than one key. A single member of the row, number 3, is
    // enough to pin both the prefix and the way the number is joined to it.
    const std::pair<const char*, int> tables[] = {
        {pref::dailyRewardDay, 116},         {pref::spin, 141},
        {pref::multiplayerBatingPrice, 142}, {pref::multiplayerWinningPrice, 143},
        {pref::multiPlayerSecondWin, 144},   {pref::multiPlayerThirdWin, 145},
        {pref::twoPlayerBating, 146},        {pref::twoPlayerWinning, 147},
        {pref::friendsBatingPrice, 148},     {pref::friendsWinningPrice, 149},
        {pref::friendsSecondPlace, 150},     {pref::friendsThirdPlace, 151}};
    // No entry expects -1, so a key that is absent cannot pass. The expectations do not stop the
    // test, so one run names every key that fails.
    for (const auto& [key, value] : counts)
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;
    // None of the expected texts is empty, so a missing key that reads as an empty text fails
    // here.
    for (const auto& [key, value] : texts)
        EXPECT_EQ(prefs().getString(key), value) << key;
    // The price tables and the daily reward are numbered from their prefixes.
    for (const auto& [prefix, value] : tables)
        EXPECT_EQ(prefs().getInt(pref::numbered(prefix, 3), -1), value) << prefix;
    // This key is built from a colour, so it stands apart from the tables. The value 1 marks a
    // colour as being in play.
    EXPECT_EQ(prefs().getInt(pref::group(Colour::Red), -1), 1);
}
