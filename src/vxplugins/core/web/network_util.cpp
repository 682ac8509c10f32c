/*
 * Sends HTTP requests in two ways: as tasks that wait on fetch, and as blocking calls that go
 * through sendAndBlock. requestFor builds the requests that may carry data, and bodyOf turns an
 * answer into bytes whose null state marks a failure. The logged tasks pass through sendLogged,
 * which tests the network and the address first, while Get, Head and PostJson go straight to
 * fetch. The callback forms wrap WebRequest in a started task.
 */
#include "vxplugins/core/web/network_util.hpp"

#include "engine/parse.hpp"
#include "platform/system/console_log.hpp"
#include "platform/system/image_codec.hpp"
#include "vxplugins/core/util/stopwatch.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

HttpRequest requestFor(const QString& url, const QString& data, HTTPMethod method,
                       const QByteArray& contentType) {
    // A GET ignores contentType, and its data joins the address unescaped, so the caller supplies
    // any separator and encoding.
    if (method == HTTPMethod::GET)
        return {.url = url + data};
    return {.method = "POST", .url = url, .headers = {{"Content-Type", contentType}}, .body = data.toUtf8()};
}

/// Null for a failure, and never for a success.
QByteArray bodyOf(const HttpResponse& response) {
    // A success without a body becomes an empty but non-null array, so isNull() alone tells a
    // failure from an empty answer.
    return response.failed() ? QByteArray() : response.body.isNull() ? QByteArray("") : response.body;
}

// The bare url comes beside the request because a GET has its data appended to request.url, which
// could look filled even for an empty address. Parameters are taken by value so that they live on
// while the coroutine is suspended.
TaskOf<HttpResponse> sendLogged(QString url, HttpRequest request, QString logPrefix, QString announcement) {
    if (const bool isOnline = Util::IsNetworkAvailable(); !isOnline || url.isEmpty()) {
        VXPluginsLogs::Log(logPrefix + (isOnline ? "Url is null" : "Network is Not Available"));
        co_return HttpResponse();
    }
    VXPluginsLogs::Log(logPrefix + announcement);
    const HttpResponse response = co_await fetch(request);
    if (response.failed())
        VXPluginsLogs::Log(logPrefix + "Error in network connection, Error: " + response.error);
    co_return response;
}

template <class Content>
TaskOf<Download<Content>> download(QString url, QString logPrefix, QString verb,
                                   Content (*decode)(const QByteArray&)) {
    const Stopwatch stopwatch;
    const HttpRequest request{.url = url};
    const HttpResponse response = co_await sendLogged(url, request, logPrefix, verb + " From Url: " + url);
    VXPluginsLogs::Log(logPrefix + "Time Consumed In Network Call: " + stopwatch.secondsText());
    Download<Content> result;
    // After a failure the result keeps its default content and eTag, so decode runs only on the
    // non-null body of a success.
    if (!response.failed())
        result = {decode(bodyOf(response)), NetworkUtil::GetServerETag(response)};
    co_return result;
}

Task passOn(TaskOf<WebAnswer> request,
            std::function<void(const QByteArray&, const ResponseHeader&)> callback) {
    // The callback also runs after a failure, then with a null body, so it must test for that.
    // Without a callback the request is still made.
    const WebAnswer answer = co_await request;
    if (callback)
        callback(answer.body, answer.header);
}

HttpResponse sendAndBlock(HttpRequest request, int timeoutInSec) {
    request.timeout = Seconds(timeoutInSec);
    // An address that parseWebAddress rejects is never sent, but comes back as a failure like any
    // network error.
    return parseWebAddress(request.url) ? World::current().network().sendBlocking(request)
                                        : HttpResponse::failure("Not an http or https address");
}

HttpResponse webClientExchange(HttpRequest request, int timeoutInSec, const QByteArray& acceptType) {
    // acceptType counts only for a POST; a GET goes out without that header.
    if (request.method == "POST")
        request.headers.append({"Accept", acceptType});
    const HttpResponse response = sendAndBlock(request, timeoutInSec);
    if (response.failed())
        VXPluginsLogs::LogError("NetworkUtil.WebClientMethod()->>Error in Downloading data " +
                                response.error);
    return response;
}

// Fills the shared slot after a failure too, because a filled slot ends the wait in
// wwwRequestWithTimeout. Shared ownership keeps the slot alive when the answer comes after the
// waiter has given up.
Task fetchText(HttpRequest request, std::shared_ptr<std::optional<QString>> text) {
    const HttpResponse response = co_await fetch(request);
    if (response.failed())
        consoleLog("VXPlugins: " + response.error);
    *text = Util::DecodeText(bodyOf(response));
}

} // namespace

QString ResponseHeader::value(const QByteArray& name) const {
    const auto found = std::ranges::find(headers, name, &HttpHeaders::value_type::first);
    return found == headers.end() ? QString() : QString::fromUtf8(found->second);
}

QString ResponseHeader::Date() const {
    // value() compares names case-sensitively, so the three spellings are tried in turn. With none
    // present the result is empty, not null.
    for (const char* name : {"DATE", "date", "Date"})
        if (const QString date = value(name); !date.isNull())
            return date;
    return "";
}

QString NetworkUtil::resolved(const QString& url, const QString& serviceUrl) {
    // A service at /a/list.json that names img/1.png gives /a/img/1.png on the same host, while a
    // full address keeps its own host and path. Empty is kept apart because resolving it would
    // give the service's own address.
    return url.isEmpty() ? url : QUrl(serviceUrl).resolved(QUrl(url)).toString(QUrl::FullyEncoded);
}

Await<HttpResponse> NetworkUtil::Get(const QString& url) {
    return fetch({.url = url});
}

Await<HttpResponse> NetworkUtil::Head(const QString& url) {
    return fetch({.method = "HEAD", .url = url});
}

Await<HttpResponse> NetworkUtil::PostJson(const QString& url, const QString& body) {
    return fetch(requestFor(url, body, HTTPMethod::POST, CONTENT_JSON));
}

TaskOf<WebAnswer> NetworkUtil::WebRequest(QString url, QString dataToSend, HTTPMethod method,
                                          QString logPrefix, QByteArray contentType) {
    const Stopwatch stopwatch;
    const HttpRequest request = requestFor(url, dataToSend, method, contentType);
    const HttpResponse response =
        co_await sendLogged(url, request, logPrefix, "Url: " + url + ", dataToSend: " + dataToSend);
    VXPluginsLogs::Log(logPrefix + "Time Consumed In Network Call (Millis): " + stopwatch.millisText());
    const WebAnswer answer{bodyOf(response), {response.headers, response.status}};
    co_return answer;
}

void NetworkUtil::WebRequest_Post_With_Bytes(
    const QString& url, const QString& dataToSend,
    std::function<void(const QByteArray&, const ResponseHeader&)> callback, const QString& logPrefix,
    const QByteArray& contentType) {
    VXEngineManager::StartTask(
        passOn(WebRequest(url, dataToSend, HTTPMethod::POST, logPrefix, contentType), std::move(callback)));
}

void NetworkUtil::WebRequest_Post(const QString& url, const QString& dataToSend,
                                  std::function<void(const QString&, const ResponseHeader&)> callback,
                                  const QString& logPrefix, const QByteArray& contentType) {
    const auto decode = [callback](const QByteArray& body, const ResponseHeader& header) {
        // decode is never an empty function, so the test in passOn cannot notice a missing
        // callback; it has to be made here.
        if (callback)
            callback(Util::DecodeText(body), header);
    };
    WebRequest_Post_With_Bytes(url, dataToSend, decode, logPrefix, contentType);
}

TaskOf<Download<QString>> NetworkUtil::DownloadFile(QString url, QString logPrefix) {
    return download(std::move(url), std::move(logPrefix), "DownloadingFile", Util::DecodeText);
}

TaskOf<Download<QImage>> NetworkUtil::DownloadImage(QString url, QString logPrefix) {
    return download(std::move(url), std::move(logPrefix), "DownloadingImage", decodeImage);
}

TaskOf<bool> NetworkUtil::IsFileChangeOnServer(QString url, QString localMD5) {
    if (url.isEmpty())
        co_return false;
    const HttpResponse response = co_await Head(url);
    // Doubt counts as a change: a failed request, no local digest or a missing ETag gives true.
    // The comparison is case-sensitive, so an ETag of "ab-12" matches a local ab12 but not AB12.
    const bool isChanged = response.failed() || localMD5.isEmpty() || GetServerETag(response) != localMD5;
    VXPluginsLogs::Log("NetworkUtil.IsFileChangeOnServer()->>Is File Updated on Server, Url: " + url +
                       ", Result: " + boolText(isChanged));
    co_return isChanged;
}

TaskOf<std::optional<ResponseHeader>> NetworkUtil::HeadRequest(QString url, QString logMsg) {
    std::optional<ResponseHeader> header;
    if (url.isEmpty())
        co_return header;
    VXPluginsLogs::Log(logMsg + "Hitting Url: " + url);
    const HttpResponse response = co_await Head(url);
    VXPluginsLogs::Log(logMsg + "Error Msg : " + response.error);
    // Any status counts as an answer, so a 404 yields a header too; IsSuccess() tells whether it
    // was a 200.
    if (response.status != 0)
        header = ResponseHeader{response.headers, response.status};
    co_return header;
}

// An ETag of W/"5f-3a" becomes W5f3a: the slash, quotes and hyphen go, but the W of a weak tag
// stays. A missing ETag gives an empty string, not null.
QString NetworkUtil::GetServerETag(const HttpResponse& response) {
    QString normalForm = "";
    for (const QChar character :
         Util::AsciiBytes(findHeader(response.headers, "ETag").value_or(QByteArray())))
        if (character.isLetterOrNumber())
            normalForm += character;
    return normalForm;
}

QString NetworkUtil::WebClientMethod(const QString& url, const QString& dataToSend, HTTPMethod method,
                                     int timeoutInSec, const QByteArray& contentType,
                                     const QByteArray& acceptType) {
    VXPluginsLogs::Log("WebClientMethod()->>TimeOut: " + QString::number(timeoutInSec) + ", Url: " + url);
    return Util::DecodeText(bodyOf(
        webClientExchange(requestFor(url, dataToSend, method, contentType), timeoutInSec, acceptType)));
}

QString NetworkUtil::WebClientMethod(const QString& url, const QString& dataToSend, HTTPMethod method,
                                     std::optional<ResponseHeader>& respHeader, int timeoutInSec) {
    const HttpResponse response = webClientExchange(requestFor(url, dataToSend, method, CONTENT_JSON),
                                                    timeoutInSec, CONTENT_PLAIN_TEXT);
    // Overwritten on each call: a failure clears whatever the caller had in it.
    respHeader =
        response.failed() ? std::nullopt : std::optional(ResponseHeader{response.headers, response.status});
    return Util::DecodeText(bodyOf(response));
}

bool NetworkUtil::DownloadFileByWebClient(const QString& url, const QString& localPath,
                                          int timeOutInSeconds) {
    if (!Util::IsNetworkAvailable()) {
        VXPluginsLogs::LogWarning("Internet Is Not Available, So not Downloading File");
        return false;
    }
    VXPluginsLogs::Log("Downloading file " + localPath);
    const HttpResponse response = sendAndBlock({.url = url}, timeOutInSeconds);
    // An empty body counts as a failed download, and the file from an earlier download at
    // localPath goes with it.
    if (!response.failed() && response.body.isEmpty()) {
        VXPluginsLogs::LogWarning("Deleting file " + localPath + ", because size is 0");
        Util::DeleteFile(localPath);
        return false;
    }
    if (!response.failed() && Util::WriteFile(localPath, response.body))
        return true;
    // A failed exchange and a failed write both end here, and the deletion removes whatever either
    // has left at localPath.
    VXPluginsLogs::LogError(response.error);
    if (Util::DeleteFile(localPath))
        VXPluginsLogs::LogError("Delete File " + localPath + ", Because error in reading file");
    return false;
}

TaskOf<QString> VXWWWRequester::wwwRequestWithTimeout(HttpRequest request, Seconds timeout) {
    constexpr Seconds step = 500ms;
    const auto response = std::make_shared<std::optional<QString>>();
    VXEngineManager::StartTask(fetchText(std::move(request), response));
    // The time-out ends only the waiting, not the request. With a timeout of 1 s and no answer, it
    // waits at elapsed 0, 0.5 and 1, so it gives up after three steps, or 1.5 s.
    for (Seconds elapsed{}; !*response && elapsed <= timeout; elapsed += step)
        co_await wait(step);
    co_return response->value_or("");
}

} // namespace VXPlugins::Utilities
