#pragma once

#include "engine/net/http.hpp"

#include <QImage>

namespace VXPlugins::Utilities {

enum class HTTPMethod { POST, GET };

struct ResponseHeader {
    bool IsSuccess() const { return StatusCode == 200; }
    /// The header of exactly that name, or null.
    QString value(const QByteArray& name) const;
    QString Date() const;

    HttpHeaders headers;
    int StatusCode = 0; ///< 0 when no answer came.
};

struct WebAnswer {
    QByteArray body; ///< Null when the request failed.
    ResponseHeader header;
};

template <class Content>
struct Download {
    Content content; ///< Null when the request failed.
    QString eTag;    ///< In its normal form.
};

/// The framework's HTTP front. Every request goes over http or https, and none is repeated.
class NetworkUtil {
public:
    static constexpr auto CONTENT_JSON = "application/json";
    static constexpr auto CONTENT_X_FORM = "application/x-www-form-urlencoded";
    static constexpr auto CONTENT_PLAIN_TEXT = "text/plain";

    /// An address that a service has named, which may be relative to the service's own. Empty stays empty.
    static QString resolved(const QString& url, const QString& serviceUrl);

    /// One bare exchange, without a network test or a log line.
    static Await<HttpResponse> Get(const QString& url);
    static Await<HttpResponse> Head(const QString& url);
    static Await<HttpResponse> PostJson(const QString& url, const QString& body);

    /// A GET appends `dataToSend` to the address as it stands.
    static TaskOf<WebAnswer> WebRequest(QString url, QString dataToSend, HTTPMethod method, QString logPrefix,
                                        QByteArray contentType = CONTENT_JSON);
    /// These two run on the framework's host.
    static void WebRequest_Post(const QString& url, const QString& dataToSend,
                                std::function<void(const QString&, const ResponseHeader&)> callback,
                                const QString& logPrefix, const QByteArray& contentType);
    static void
    WebRequest_Post_With_Bytes(const QString& url, const QString& dataToSend,
                               std::function<void(const QByteArray&, const ResponseHeader&)> callback,
                               const QString& logPrefix, const QByteArray& contentType);
    static TaskOf<Download<QString>> DownloadFile(QString url, QString logPrefix);
    static TaskOf<Download<QImage>> DownloadImage(QString url, QString logPrefix);
    /// True unless the server's ETag is that digest, or the address is empty.
    static TaskOf<bool> IsFileChangeOnServer(QString url, QString localMD5);
    /// Nothing when no answer came.
    static TaskOf<std::optional<ResponseHeader>> HeadRequest(QString url, QString logMsg);
    /// The normal form of the answer's ETag: its ASCII letters and digits.
    static QString GetServerETag(const HttpResponse& response);

    // These stop the whole game until the answer or the time-out.

    static QString WebClientMethod(const QString& url, const QString& dataToSend, HTTPMethod method,
                                   int timeoutInSec, const QByteArray& contentType,
                                   const QByteArray& acceptType);
    static QString WebClientMethod(const QString& url, const QString& dataToSend, HTTPMethod method,
                                   std::optional<ResponseHeader>& respHeader, int timeoutInSec);
    /// Leaves no file at `localPath` when the download fails or is empty.
    static bool DownloadFileByWebClient(const QString& url, const QString& localPath, int timeOutInSeconds);
};

class VXWWWRequester {
public:
    /// Looks every half second of game time. Empty when the request fails or `timeout` passes first.
    static TaskOf<QString> wwwRequestWithTimeout(HttpRequest request, Seconds timeout);
};

} // namespace VXPlugins::Utilities
