#pragma once

#include "engine/subscription.hpp"
#include "engine/time/duration.hpp"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// The first header of that name, in any case.
std::optional<QByteArray> findHeader(const HttpHeaders& headers, const QByteArray& name);

struct HttpRequest {
    QByteArray method = "GET";
    QString url; ///< http or https; anything else fails.
    HttpHeaders headers;
    QByteArray body;
    Seconds timeout = 30s;
};

struct HttpResponse {
    static constexpr qsizetype maxBodySize = 16 << 20;

    static HttpResponse failure(QString why) { return {.error = std::move(why)}; }

    /// No answer came, or one with an error status.
    bool failed() const { return status == 0 || status >= 400; }

    int status = 0; ///< 0 when no whole answer came.
    HttpHeaders headers;
    QByteArray body;
    QString error; ///< Why it failed; empty when it did not.
};

/// A WebSocket as the network gives it. Destroying it closes it, and no event follows.
class Socket {
public:
    static constexpr qsizetype maxMessageSize = 1 << 20;

    /// None is raised from inside a call to the socket, and the socket may be destroyed inside any of them.
    struct Events {
        std::function<void()> opened;
        std::function<void(const QString& text)> received;
        /// The last event, also when the socket never opened. `error` is empty after an orderly close.
        std::function<void(const QString& error)> closed;
        /// Where set, it takes what came as UTF-8 as it came, in place of `received`; a network that has only
        /// UTF-16 still calls `received`.
        std::function<void(const QByteArray& utf8)> receivedUtf8;
    };

    virtual ~Socket() = default;
    /// Dropped unless the socket is open.
    virtual void send(const QString& text) = 0;
    /// The same text in UTF-8, for a network that carries it as it is.
    virtual void sendUtf8(const QByteArray& utf8) { send(QString::fromUtf8(utf8)); }
};

/// The machine's network. Like the `Clock`, it calls back outside any frame and during a pause; game code
/// uses `fetch` and `WebSocket`, which add the time-outs and answer within a frame.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the machine has any network. Loopback counts.
    virtual bool isReachable() const = 0;
    /// Answers later, at most once.
    virtual Subscription send(const HttpRequest& request, std::function<void(HttpResponse)> done) = 0;
    /// Stops the whole game until the answer or the request's time-out.
    virtual HttpResponse sendBlocking(const HttpRequest& request) = 0;
    virtual std::unique_ptr<Socket> open(const QString& url, Socket::Events events) = 0;
};
