// Each line is a text that the player 1 receives, on the board of a match with the player 2 and the bot -300.

#include "harness/client.hpp"
#include "harness/headless_app.hpp"
#include "support/bare_game.hpp"

#include <iostream>

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    static int argumentCount = 1;
    // Never destroyed: Qt's own statics would go before it.
    static const auto* app = new HeadlessApp(argumentCount, *argv);
    return app ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int maxTexts = 40;
    Client client({.launch = launchBareGame});
    client.simulation().server();
    WebServices::SharedInstance()->RegisterUser(false);
    client.advance(1s);
    PhotonController::Instance()->ConnectToMaster({.id = appState().USER_ID, .userName = "A"});
    WebSocketController::SharedInstance()->init();
    openOnlineBoard({1, 2, -300});
    client.advance(2s);

    for (const QByteArray& line :
         QByteArray(reinterpret_cast<const char*>(data), size).split('\n').mid(0, maxTexts)) {
        WebSocketController::SharedInstance()->AddActionToPerform(QString::fromUtf8(line));
        client.advance(300ms);
    }
    client.advance(5s);
    if (const QStringList errors = client.takeErrors(); !errors.isEmpty()) {
        std::cerr << errors.join('\n').toStdString() << '\n';
        std::abort();
    }
    return 0;
}
