/*
 * Builds the address table from the server address in the current world's options: the constructor
 * derives the HTTP base and the socket base, then setApi joins the paths to them. Both bases must
 * be set before setApi runs, and a later change to either reaches the table only through another
 * setApi call.
 */
#include "rest/web_services_constants.hpp"

#include "shared/rest_words.hpp"

WebServicesConstants::WebServicesConstants() {
    const QString& server = World::current().options().serverUrl;
    baseURL = server + rest::root;
    // Everything from the first colon on is kept, so host, port and root stay those of baseURL and
    // just the scheme is replaced.
    socketBaseUrl = "ws" + baseURL.mid(baseURL.indexOf(':'));
    GET_ROOM_CODE = server + '/' + rest::path::roomCode;
    setApi();
}

void WebServicesConstants::setApi() {
    SIGN_UP_LINK = baseURL + rest::path::signUp;
    LOGIN_LINK = baseURL + rest::path::logIn;
    UPDATE_GAME_POINTS = baseURL + rest::path::updateTotals;
    UPDATE_USER_PROFILE = baseURL + rest::path::updateProfile;
    GET_USER_RECORDS = baseURL + rest::path::details;
    SAVE_DEVICE_TOKEN = baseURL + rest::path::savePushToken;
    GET_ADDS_REVENUE = baseURL + rest::path::adsRevenue;
    DAILY_REWARDS_LINK = baseURL + rest::path::dailyReward;
    TWO_MULTIPLAYER_BATING_PRICE = baseURL + rest::path::twoPlayerTables;
    FOUR_MULTIPLAYER_BATING_PRICE = baseURL + rest::path::fourPlayerTables;
    PLAY_WITH_FRIENDS_BATING_PRICE = baseURL + rest::path::friendsPrizes;
    SPIN_ADRESS = baseURL + rest::path::wheel;
    ADD_USER_INGAME = baseURL + rest::path::presence;
    REMOVE_USER_FROMGAME = baseURL + rest::path::leaveGame;
    GET_ONLINE_PLAYERS = baseURL + rest::path::playerCounts;
    GET_MATCH_STATUS = baseURL + rest::path::matchStatus;
    RESET_ACCOUNT = baseURL + rest::path::reset;
    GAME_CONSTANT = baseURL + rest::path::constants;

    // No separator is added here, so socketBaseUrl has to end with one.
    SOCKET_ADDRESS = SOCKET_ADDRESS1 = socketBaseUrl + "ludogame";
    SOCKET_PLAY_WITH_FRIENDS_ADDRESS = socketBaseUrl + "ludogameWithFriends";
}
