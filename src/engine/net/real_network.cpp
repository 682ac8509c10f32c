/*
 * Carries HTTP requests and WebSockets over Qt's network classes and reports through an event
 * loop. A request goes out by a QNetworkAccessManager, its finished reply becomes an
 * `HttpResponse`, and the Subscription handed back cancels it. The blocking form runs that same
 * path on a second thread with a loop of its own. A WebSocket's signals reach the owner's handlers
 * through queued connections, and whichever signal ends it first decides the one `closed` event.
 */
#include "engine/net/real_network.hpp"

#include "engine/parse.hpp"
#include "shared/rest_words.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

namespace {

constexpr int maxRedirects = 5;
constexpr auto closingTime = 2s;

HttpResponse responseOf(QNetworkReply& reply) {
    // Without a status line the attribute is empty and this gives 0, which `HttpResponse::failed`
    // counts as a failure.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An error beside a good status is an answer that broke off.
    if (reply.error() != QNetworkReply::NoError && status < 400)
        return HttpResponse::failure(reply.errorString());
    // A 404 arrives here although Qt reports an error for it, so the caller still gets its status,
    // headers and body.
    return {status, reply.rawHeaderPairs(), reply.readAll()};
}

class RealSocket final : public Socket, QObject {
public:
    RealSocket(const QString& url, Events events) : events_(std::move(events)), socket_(new QWebSocket) {
        socket_->setMaxAllowedIncomingMessageSize(maxMessageSize);
        socket_->setMaxAllowedIncomingFrameSize(maxMessageSize);
        // Queued, and with the handler copied, so that the owner may destroy the socket inside an event.
        connect(
            socket_, &QWebSocket::connected, this, [this] { std::function(events_.opened)(); },
            Qt::QueuedConnection);
        // `opened` and `received` are called unchecked, so the owner must set both: an empty
        // std::function throws when called.
        connect(
            socket_, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { std::function(events_.received)(text); }, Qt::QueuedConnection);
        connect(
            socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { end(socket_->errorString()); }, Qt::QueuedConnection);
        connect(
            socket_, &QWebSocket::disconnected, this, [this] { end(closeReason()); }, Qt::QueuedConnection);
        socket_->open(QUrl(url));
    }

    // Events still queued die with this object, their receiver, so no handler runs after
    // destruction.
    ~RealSocket() override {
        // The socket stays a moment, for what was sent last and the closing handshake.
        socket_->setParent(QCoreApplication::instance());
        socket_->close();
        // The socket is the timer's context, so if the application deletes it first, the timer has
        // nothing left to call.
        QTimer::singleShot(closingTime, socket_, &QObject::deleteLater);
    }

    void send(const QString& text) override { socket_->sendTextMessage(text); }

private:
    QString closeReason() const {
        return socket_->closeCode() == QWebSocketProtocol::CloseCodeNormal
                   ? QString()
                   : "Closed with code " + QString::number(socket_->closeCode());
    }

    // A failed connection can raise both `error` and `disconnected`. The exchange empties the
    // handler before the call, so the second finds nothing, and the local copy survives if the
    // owner destroys this object inside it.
    void end(const QString& error) {
        if (const auto closed = std::exchange(events_.closed, nullptr))
            closed(error);
    }

    Events events_;
    // A plain pointer, because the QWebSocket outlives this object by `closingTime`; the
    // destructor hands it to the application and `deleteLater`.
    QWebSocket* socket_;
};

} // namespace

RealNetwork::RealNetwork() = default;
RealNetwork::~RealNetwork() = default;

bool RealNetwork::isReachable() const {
    return !QNetworkInterface::allAddresses().isEmpty();
}

// `request.timeout` plays no part here; only `sendBlocking` watches it.
Subscription RealNetwork::send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    if (!http_)
        http_ = std::make_unique<QNetworkAccessManager>();
    // A refused address becomes an empty URL, and Qt then reports the failure through the reply
    // like any other.
    QNetworkRequest outgoing(parseWebAddress(request.url).value_or(QUrl()));
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    outgoing.setMaximumRedirectsAllowed(maxRedirects);
    // Either way a redirect leads to http or https only; credentials never follow one to another server.
    const bool hasCredentials = !request.body.isEmpty() ||
                                outgoing.hasRawHeader(rest::header::authorization) ||
                                outgoing.hasRawHeader(rest::header::identityProof);
    // Same origin means the same scheme, host and port: a POST with a body that is redirected from
    // http to https fails, even on one host.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          hasCredentials ? QNetworkRequest::SameOriginRedirectPolicy
                                         : QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = request.method == "GET" ? http_->get(outgoing)
                           : request.method == "HEAD"
                               ? http_->head(outgoing)
                               : http_->sendCustomRequest(outgoing, request.method, request.body);
    // Nothing reads the reply before it finishes, so the bytes available are the whole body so
    // far. Past 16,777,216 of them `abort` finishes the reply with an error, which turns a 200
    // into a failure.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > HttpResponse::maxBodySize)
            reply->abort();
    });
    const auto finished =
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
            // Deferred, since the reply is still emitting this signal and is read on the next
            // line.
            reply->deleteLater();
            done(responseOf(*reply));
        });
    return Subscription([reply = QPointer(reply), finished] {
        // This must precede `abort`, which emits `finished` itself and would call `done` for a
        // cancelled request.
        QObject::disconnect(finished);
        if (reply && reply->isRunning()) {
            reply->abort();
            reply->deleteLater();
        }
    });
}

HttpResponse RealNetwork::sendBlocking(const HttpRequest& request) {
    // On a thread of its own: a nested event loop here would run frames inside the caller's frame.
    HttpResponse response = HttpResponse::failure("Timed out");
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop loop;
        RealNetwork network;
        // Declared after `loop` and `network`, so it goes first and cancels an unfinished request
        // while both still exist.
        const Subscription pending = network.send(request, [&](HttpResponse answer) {
            response = std::move(answer);
            loop.quit();
        });
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(request.timeout), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }));
    thread->start();
    // The lambda borrows this frame's variables, so the frame must outlast the thread. `response`
    // is read only after the wait and therefore needs no lock; after a time-out it still says
    // "Timed out".
    thread->wait();
    return response;
}

std::unique_ptr<Socket> RealNetwork::open(const QString& url, Socket::Events events) {
    return std::make_unique<RealSocket>(url, std::move(events));
}
