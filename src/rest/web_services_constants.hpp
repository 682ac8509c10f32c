#pragma once

#include "engine/world.hpp"

/// The address of every operation of the game server. A request takes its address when it is built.
class WebServicesConstants {
public:
    static WebServicesConstants& instance() { return World::current().local<WebServicesConstants>(); }

    WebServicesConstants();

    /// Rebuilds the table from the two bases.
    void setApi();

    QString baseURL;
    QString socketBaseUrl;

    QString SIGN_UP_LINK;
    QString LOGIN_LINK;
    QString UPDATE_GAME_POINTS;
    QString UPDATE_USER_PROFILE;
    QString GET_USER_RECORDS;
    QString SOCKET_ADDRESS;
    QString SOCKET_ADDRESS1;
    QString GET_ROOM_CODE; ///< A service of its own: it does not follow the base.
    QString SOCKET_PLAY_WITH_FRIENDS_ADDRESS;
    QString SAVE_DEVICE_TOKEN;
    QString GET_ADDS_REVENUE;
    QString DAILY_REWARDS_LINK;
    QString TWO_MULTIPLAYER_BATING_PRICE;
    QString FOUR_MULTIPLAYER_BATING_PRICE;
    QString PLAY_WITH_FRIENDS_BATING_PRICE;
    QString SPIN_ADRESS;
    QString ADD_USER_INGAME;
    QString REMOVE_USER_FROMGAME;
    QString GET_ONLINE_PLAYERS;
    QString GET_MATCH_STATUS;
    QString RESET_ACCOUNT;
    QString GAME_CONSTANT;
};
