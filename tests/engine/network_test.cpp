/*
 * Puts HTTP requests and web sockets through a simulated internet first and through real loopback
 * servers after that. The simulated tests share a fixture whose host answers by URL and echoes
 * texts, and they move time forward by advancing the client. The real ones have no such clock, so
 * they spin the Qt event loop until a condition holds. Most socket callbacks append to a list of
 * strings, and the order in that list is what gets asserted.
 */
#include "engine/net/http.hpp"
#include "engine/net/real_network.hpp"
#include "engine/net/web_socket.hpp"
#include "engine/scene/behaviour.hpp"
#include "support/test_client.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

using testing::ElementsAre;

namespace {

// The coroutine keeps its own copy of the URL, as it outlives the call that starts it; `result` is
// only borrowed and must outlive the task.
Task fetchInto(QString url, std::optional<HttpResponse>* result) {
    const HttpRequest request{.url = url, .timeout = 5s};
    *result = co_await fetch(request);
}

// The callbacks hold `events` by reference, so the list must outlive the socket. An empty error
// marks an orderly close, any other a break.
Socket::Events recordInto(QStringList& events) {
    return {[&] { events.append("opened"); }, [&](const QString& text) { events.append(text); },
            [&](const QString& error) { events.append(error.isEmpty() ? "closed" : "broken"); }};
}

struct SimulatedNetwork : testing::Test {
    SimulatedNetwork() {
        MemoryInternet::Host host;
        host.answer = [](const HttpRequest& request) -> std::optional<HttpResponse> {
            // Returning nothing leaves the request to its timeout.
            if (request.url.endsWith("silent"))
                return std::nullopt;
            return HttpResponse{.status = request.url.endsWith("ok") ? 200 : 404};
        };
        host.accept = [this](const QUrl&, MemoryInternet::Peer peer) {
            return Socket::Events{
                .received = [peer](const QString& text) { text == "bye" ? peer.close() : peer.send(text); },
                .closed = [this](const QString&) { ++hostCloses; }};
        };
        client.simulation().internet().addHost("peer", host);
    }

    // Both records are declared before `client`, so they are destroyed after it, and callbacks
    // that run during its teardown still have somewhere to write.
    int hostCloses = 0;
    QStringList events;
    TestClient client;
};

// The condition is asked once more at the end, so one that came true in the last round before the
// 20 s ran out still counts.
bool spinUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(20s); !condition() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

} // namespace

TEST_F(SimulatedNetwork, EveryRequestEndsInAnAnswerOrAFailure) {
    auto* owner = client.world().create<Behaviour>();
    for (const auto& [url, status] : {std::pair{"http://peer/ok", 200},
                                      {"http://peer/missing", 404},
                                      {"http://peer/silent", 0},
                                      {"http://nobody/ok", 0},
                                      {"file://peer/ok", 0}}) {
        std::optional<HttpResponse> response;
        owner->startTask(fetchInto(url, &response));
        EXPECT_FALSE(response) << "answers come in a later frame";
        // Longer than the 5 s timeout in `fetchInto`, so the silent host has failed by now too.
        client.advance(6s);
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(response->status, status) << url;
        // A 404 keeps its status but still carries an error; the three requests without an answer
        // report status 0 and an error.
        EXPECT_EQ(response->error.isEmpty(), status == 200) << url;
    }
}

TEST_F(SimulatedNetwork, ASocketKeepsOrderThroughDelayStallAndPause) {
    client.network().setDelay(1ms, 300ms);
    WebSocket socket("ws://peer/", recordInto(events));
    client.advance(1s);
    client.world().setPaused(true);
    socket.send("1");
    client.network().stall(2s);
    for (const char* text : {"2", "3", "bye"})
        socket.send(text);
    // The 5 s outlast the 2 s stall, so after them only the pause can be holding the replies back.
    client.advance(5s);
    EXPECT_THAT(events, ElementsAre("opened"));
    client.world().setPaused(false);
    client.advance(1s);
    EXPECT_THAT(events, ElementsAre("opened", "1", "2", "3", "closed"));
}

TEST_F(SimulatedNetwork, GoingOfflineBreaksBothEndsAndLosesWhatIsUnderWay) {
    WebSocket socket("ws://peer/", recordInto(events));
    client.advance(1s);
    // No time passes before the network goes, so the echo is still outstanding and must not turn
    // up later.
    socket.send("lost");
    client.network().setReachable(false);
    const WebSocket second("ws://peer/", recordInto(events));
    client.advance(1s);
    EXPECT_THAT(events, ElementsAre("opened", "broken", "broken"));
    // The host had accepted the first socket alone: the second broke without opening.
    EXPECT_EQ(hostCloses, 1);
}

TEST_F(SimulatedNetwork,
       ATextKeepsItsOrderAndItsLettersInEitherEncodingAndReachesAnEndThatTakesOnlyTheOther) {
    MemoryInternet::Host host;
    host.accept = [](const QUrl&, MemoryInternet::Peer peer) {
        // Each reply goes back in the encoding of its request and names it, so the prefix shows
        // what the host received, whichever callback the client gets it in.
        return Socket::Events{
            .received = [peer](const QString& text) { peer.send("text " + text); },
            .receivedUtf8 = [peer](const QByteArray& utf8) { peer.sendUtf8("utf8 " + utf8); }};
    };
    client.simulation().internet().addHost("both", host);
    client.network().setDelay(1ms, 300ms);
    QStringList onlyText;
    const auto both = client.network().open(
        "ws://both/",
        {.opened = [] {},
         .received = [this](const QString& text) { events.append("as text: " + text); },
         .receivedUtf8 =
             [this](const QByteArray& utf8) { events.append("as utf8: " + QString::fromUtf8(utf8)); }});
    // With no `receivedUtf8` given, UTF-8 replies have to reach `received` as text, in their place
    // among the others.
    const auto single = client.network().open(
        "ws://both/",
        {.opened = [] {}, .received = [&onlyText](const QString& text) { onlyText.append(text); }});
    client.advance(1s);
    for (Socket* socket : {both.get(), single.get()}) {
        socket->sendUtf8(QStringLiteral("\u00e9t\u00e9").toUtf8());
        socket->send(QStringLiteral("\u00fcber"));
        socket->sendUtf8("3");
    }
    client.advance(1s);
    EXPECT_THAT(events, ElementsAre(QStringLiteral("as utf8: utf8 \u00e9t\u00e9"),
                                    QStringLiteral("as text: text \u00fcber"), "as utf8: utf8 3"));
    EXPECT_THAT(onlyText, ElementsAre(QStringLiteral("utf8 \u00e9t\u00e9"), QStringLiteral("text \u00fcber"),
                                      "utf8 3"));
}

TEST(RealNetwork, TellsAWholeAnswerFromATruncatedOrMisdirectedOne) {
    QByteArray reply;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&reply, peer] {
            // `disconnectFromHost` sends what is still buffered before it closes. With 9 bytes
            // announced and 2 sent, the end of the connection is what reveals the truncation.
            peer->write(reply);
            peer->disconnectFromHost();
        });
    });
    RealNetwork network;
    EXPECT_TRUE(network.isReachable());
    for (const auto& [text, status] :
         {std::pair{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200},
          {"HTTP/1.1 401 No\r\nContent-Length: 2\r\n\r\nhi", 401},
          {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi", 0},
          {"HTTP/1.1 302 Go\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 0}}) {
        // The server reads `reply` when the request arrives, so it must be set before sending.
        reply = text;
        std::optional<HttpResponse> response;
        const Subscription pending =
            network.send({.url = "http://127.0.0.1:" + QString::number(server.serverPort())},
                         [&](HttpResponse answer) { response = answer; });
        ASSERT_TRUE(spinUntil([&] { return response.has_value(); })) << text;
        EXPECT_EQ(response->status, status) << text;
        EXPECT_EQ(response->body, status ? "hi" : "") << text;
    }
}

TEST(RealNetwork, NoCredentialFollowsARedirectToAnotherServer) {
    QTcpServer home;
    QTcpServer elsewhere;
    const auto serve = [](QTcpServer& server, const QByteArray& head) {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&server, head] {
            QTcpSocket* peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [head, peer] {
                peer->write("HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                peer->disconnectFromHost();
            });
        });
    };
    serve(elsewhere, "200 OK");
    // `elsewhere` must already be listening, since its port goes into the redirect. The two
    // addresses differ in nothing but the port, and that is enough to count as another server.
    serve(home, "302 Go\r\nLocation: http://127.0.0.1:" + QByteArray::number(elsewhere.serverPort()));
    RealNetwork network;
    for (const auto& [header, status] :
         {std::pair{"Accept", 200}, {"Authorization", 0}, {"X-Identity-Proof", 0}}) {
        std::optional<HttpResponse> response;
        const Subscription pending = network.send(
            {.url = "http://127.0.0.1:" + QString::number(home.serverPort()), .headers = {{header, "x"}}},
            [&](HttpResponse answer) { response = answer; });
        ASSERT_TRUE(spinUntil([&] { return response.has_value(); })) << header;
        EXPECT_EQ(response->status, status) << header;
    }
}

TEST(RealNetwork, CarriesAWebSocket) {
    QWebSocketServer server({}, QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* peer = server.nextPendingConnection();
        // Given a parent, the connection is deleted along with the server.
        peer->setParent(&server);
        QObject::connect(peer, &QWebSocket::textMessageReceived, [peer](const QString& text) {
            text == "bye" ? peer->close() : void(peer->sendTextMessage(text));
        });
    });
    RealNetwork network;
    QStringList events;
    const auto socket = network.open(server.serverUrl().toString(), recordInto(events));
    for (const char* text : {"पासा", "bye"}) {
        // `count` is taken before the wait: the first round waits for the opening, the second for
        // the echo, so nothing is sent too early.
        ASSERT_TRUE(spinUntil([&, count = events.size()] { return events.size() > count; }));
        socket->send(text);
    }
    spinUntil([&] { return events.size() == 3; });
    EXPECT_THAT(events, ElementsAre("opened", "पासा", "closed"));
}
