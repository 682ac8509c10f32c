/*
 * Reads HTTP requests from one socket and answers them one after another, as the next read starts
 * when the last answer has been written. A complete request is answered on the sockets' thread if
 * the server can do so at once. Otherwise it passes through a `Worker`, whose job posts the answer
 * back to the sockets' thread to be written. An upgrade on the relay's path hands the socket, the
 * bytes read ahead and the place over to `serveRelay`. The pending handlers own the connection, so
 * it closes and gives up its place when none is left.
 */
#include "server/address.hpp"
#include "server/host/site.hpp"
#include "shared/relay_words.hpp"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <iostream>

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::size_t maxHeaderSize = 8 << 10;

// Moving the body out leaves the fields intact for the loop. A repeated header stays as separate
// entries in the order of arrival.
Request toRequest(http::request<http::string_body> message, std::string client) {
    Request request{
        message.method_string(), message.target(), {}, std::move(message.body()), std::move(client)};
    for (const auto& field : message)
        request.headers.emplace_back(field.name_string(), field.value());
    return request;
}

// Runs on a worker's thread, where an escaping exception would end the process. The client gets a
// fixed text, and the details go to the log.
Response answerOrApologise(const Server& server, const Request& request) try {
    return server.answer(request);
} catch (const std::exception& error) {
    std::cerr << "ludo-server: " << error.what() << '\n';
    return Response::failure(500, "The server failed");
}

Response tooManyRequests() {
    return Response::failure(429, "Too many requests");
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(TcpSocket socket, Site& site, Site::Place place)
        : stream_(std::move(socket)), site_(site), place_(std::move(place)) {}

    void read() {
        // A parser takes a single message, so each request needs a new one. Bytes of a following
        // request stay in `buffer_` for it.
        parser_.emplace();
        parser_->header_limit(maxHeaderSize);
        parser_->body_limit(Request::maxBodySize);
        // One deadline covers the wait for a request and its whole transfer, so a kept connection
        // that stays silent ends too.
        stream_.expires_after(site_.transferTime);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRead(error); });
    }

private:
    void onRead(ErrorCode error) {
        if (!parser_) // read() makes one for each request.
            return;
        // After an error both are false, so the failure is sent with its body and is the last
        // answer on the connection.
        keepsAlive_ = !error && parser_->keep_alive();
        isHead_ = !error && parser_->get().method() == http::verb::head;
        if (!error && hasUnknownLength(*parser_)) {
            // What follows could be read as a body or as another request, and a proxy in front may have read
            // it the other way.
            keepsAlive_ = false;
            write(Response::failure(400, "A Transfer-Encoding must end in chunked"));
        } else if (!error && parser_->get().target() == relay::path &&
                   beast::websocket::is_upgrade(parser_->get()))
            serveRelay(stream_.release_socket(), parser_->get(), buffer_.data(), site_, std::move(place_));
        else if (!error)
            dispatch(parser_->release());
        else if (error == http::error::body_limit || error == http::error::header_limit)
            write(Response::failure(413, "The request is too large"));
        else if (error != http::error::end_of_stream && error != beast::error::timeout)
            write(Response::failure(400, "Malformed request"));
    }

    // "gzip" alone gives true, "gzip, chunked" false.
    static bool hasUnknownLength(const http::request_parser<http::string_body>& parser) {
        return parser.get().count(http::field::transfer_encoding) > 0 && !parser.chunked();
    }

    void dispatch(http::request<http::string_body> message) {
        const std::string address = clientAddress(stream_.socket(), message);
        // Kept in a member because `release` must later be given the same groups as `admit`.
        client_ = groupsAtEachWidth(addressGroup(address));
        Request request = toRequest(std::move(message), address);
        // Such an answer takes no place in a worker's queue, so it is given even when the lanes
        // are full.
        if (std::optional<Response> answer = site_.server().answerAtOnce(request))
            return write(std::move(*answer));
        const Lane lane = site_.server().laneOf(request);
        Worker& worker = site_.workerOf(lane);
        // On the slow lane an exempt address has a share like any other; on the quick lane it has
        // none.
        if (!worker.admit(client_, lane == Lane::Slow || !site_.isExempt(address)))
            return write(tooManyRequests());
        worker.post(
            client_,
            [self = shared_from_this(), &worker, request = std::move(request),
             sockets = stream_.get_executor()]() mutable {
                Response response = answerOrApologise(self->site_.server(), request);
                // The stream belongs to the sockets' thread, hence the executor taken beforehand.
                // Moving `self` along keeps the worker's thread from dropping the last reference.
                asio::post(sockets,
                           [self = std::move(self), &worker, response = std::move(response)]() mutable {
                               // The worker's counts have no lock, so the place is given back here
                               // and not in the job. The refusal below must not do it, as
                               // `takePlaceFor` already has.
                               worker.release(self->client_);
                               self->write(std::move(response));
                           });
            },
            [self = shared_from_this()] { self->write(tooManyRequests()); });
    }

    // The answer is kept in a member because it must outlive the asynchronous write.
    void write(Response response) {
        response_ = {};
        response_.result(response.status);
        for (const auto& [name, value] : response.headers)
            response_.insert(name, value);
        response_.keep_alive(keepsAlive_);
        // Set from the full body even for HEAD: a body of 300 bytes is announced as 300, and none
        // of it is sent.
        response_.content_length(response.body.size());
        if (!isHead_)
            response_.body() = std::move(response.body);
        stream_.expires_after(site_.transferTime);
        http::async_write(stream_, response_, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (!error && self->keepsAlive_)
                self->read();
        });
    }

    beast::basic_stream<asio::ip::tcp, TcpSocket::executor_type> stream_;
    Site& site_;
    // Room for the largest header and body together, 8192 + 32768 = 40960 bytes.
    beast::flat_buffer buffer_{maxHeaderSize + Request::maxBodySize};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    Site::Place place_;
    AddressGroups client_; ///< The groups of its address.
    bool keepsAlive_ = false;
    bool isHead_ = false;
};

} // namespace

void serveHttp(TcpSocket socket, Site& site, Site::Place place) {
    std::make_shared<HttpConnection>(std::move(socket), site, std::move(place))->read();
}

} // namespace server
