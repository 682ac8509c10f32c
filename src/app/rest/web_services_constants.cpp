/*
 * Builds the server's HTTP and socket addresses from the `serverUrl` option. The order matters:
 * the constructor sets the two bases, and `setApi` then appends a path to them, so it has to run
 * after them and again if a base changes.
 */
#include "app/rest/web_services_constants.hpp"

WebServicesConstants::WebServicesConstants() {
    const QString& server = World::current().options().serverUrl;
    // The slash at the end is needed, since the paths in `setApi` are appended without one of
    // their own.
    baseURL = server + "/zuduru/";
    // Keeps everything from the first colon on and puts "ws" in front, so a base that begins
    // "http:" gives one that begins "ws:" with the same host and path.
    socketBaseUrl = "ws" + baseURL.mid(baseURL.indexOf(':'));
    // Room codes are served outside the "/zuduru/" path, so this address is built from the
    // server's own and `setApi` does not renew it.
    GET_ROOM_CODE = server + "/UniqueRoom/getRoomCode";
    setApi();
}

void WebServicesConstants::setApi() {
    SIGN_UP_LINK = baseURL + "users/registerUser";
    LOGIN_LINK = baseURL + "users/loginUser";
    UPDATE_GAME_POINTS = baseURL + "users/updateGamePoints";
    UPDATE_USER_PROFILE = baseURL + "users/updateUserDetails";
    GET_USER_RECORDS = baseURL + "users/getuserdetails";
    SAVE_DEVICE_TOKEN = baseURL + "users/saveDeviceToken";
    GET_ADDS_REVENUE = baseURL + "gameSetting/getAdsRevenuePrize";
    DAILY_REWARDS_LINK = baseURL + "users/getDailyReward";
    TWO_MULTIPLAYER_BATING_PRICE = baseURL + "gameSetting/getMultiplayerBettingTwoPlayer";
    FOUR_MULTIPLAYER_BATING_PRICE = baseURL + "gameSetting/getMultiplayerBettingFourPlayer";
    PLAY_WITH_FRIENDS_BATING_PRICE = baseURL + "gameSetting/getFriendsBetting";
    SPIN_ADRESS = baseURL + "gameSetting/getSpinWheelPrize";
    ADD_USER_INGAME = baseURL + "users/gamePlayType";
    REMOVE_USER_FROMGAME = baseURL + "users/removeUserFromGame";
    GET_ONLINE_PLAYERS = baseURL + "users/getTotalNumberOfOnlinePlayers";
    GET_MATCH_STATUS = baseURL + "gameSetting/checkWinnerIn2Player";
    RESET_ACCOUNT = baseURL + "Users/ResetUser"; // The capital U is the server's spelling.
    GAME_CONSTANT = baseURL + "gameConstants/getGameConstants";

    SOCKET_ADDRESS = SOCKET_ADDRESS1 = socketBaseUrl + "ludogame";
    SOCKET_PLAY_WITH_FRIENDS_ADDRESS = socketBaseUrl + "ludogameWithFriends";
}
