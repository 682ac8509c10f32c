#include "server/host/site.hpp"
#include "shared/relay_words.hpp"

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <list>

namespace boost::beast {

// The closing handshake ends with the socket's, beneath the bytes that were read ahead.

void teardown(role_type role, server::RelaySocket& socket, error_code& error) {
    websocket::teardown(role, socket.next_layer(), error);
}

template <typename Handler>
void async_teardown(role_type role, server::RelaySocket& socket, Handler&& handler) {
    websocket::async_teardown(role, socket.next_layer(), std::forward<Handler>(handler));
}

} // namespace boost::beast

namespace server {
namespace {

namespace websocket = boost::beast::websocket;

/// More than a room ever replays, so only a client that has stopped reading gets here.
constexpr std::size_t maxUnsentBytes = 4 << 20;
constexpr std::size_t bytesPerUnsentFrame = 64;
/// For the opening handshake, and for the last frames and the closing one.
constexpr auto handshakeTime = 5s;
/// A larger buffer is given back after use, because most connections never need it again.
constexpr std::size_t keptBufferSize = 2048;

class RelayConnection : public std::enable_shared_from_this<RelayConnection> {
public:
    RelayConnection(TcpSocket socket, asio::const_buffer early, Site& site, Site::Place place)
        : stream_(std::move(socket)), site_(site), place_(std::move(place)) {
        auto& readAhead = stream_.next_layer().buffer();
        readAhead.commit(asio::buffer_copy(readAhead.prepare(early.size()), early));
        stream_.read_message_max(relay::maxFrameSize);
        stream_.auto_fragment(false);
    }

    void accept(const UpgradeRequest& request) {
        cutOffAfter(handshakeTime);
        stream_.async_accept(
            request, [self = shared_from_this(),
                      address = clientAddress(stream_.next_layer().next_layer(), request)](ErrorCode error) {
                self->deadline_.reset();
                if (!error)
                    self->start(address);
            });
    }

private:
    void start(std::string_view address) {
        id_ = site_.relay().open({[this](const Frame& frame) { send(frame); }, [this] { close(); }}, address);
        site_.keepTicking();
        read();
    }

    /// The pending read keeps this object alive for as long as the relay holds its link.
    void read() {
        stream_.async_read(
            buffer_, [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRead(error); });
    }

    void onRead(ErrorCode error) {
        if (error) {
            site_.relay().close(id_);
            return cutOff();
        }
        // Only a text frame has been checked for UTF-8, which the receivers insist on. An empty one is
        // rubbish.
        const std::size_t size = stream_.got_text() ? buffer_.size() : 0;
        try {
            site_.relay().receive(id_, {static_cast<const char*>(buffer_.data().data()), size});
        } catch (...) {
            site_.relay().close(id_);
            cutOff();
            throw;
        }
        buffer_.clear();
        if (buffer_.capacity() > keptBufferSize)
            buffer_.shrink_to_fit();
        read();
    }

    void send(const Frame& frame) {
        unsentBytes_ += bytesPerUnsentFrame + frame->size();
        if (unsentBytes_ > maxUnsentBytes)
            return cutOff();
        unsent_.push_back(frame);
        if (unsent_.size() == 1)
            write();
    }

    void write() {
        stream_.async_write(
            asio::buffer(*unsent_.front()),
            [self = shared_from_this()](ErrorCode error, std::size_t) { self->onWritten(error); });
    }

    void onWritten(ErrorCode error) {
        if (error)
            return cutOff();
        unsentBytes_ -= bytesPerUnsentFrame + unsent_.front()->size();
        unsent_.pop_front();
        if (!unsent_.empty())
            write();
        else if (isClosing_)
            sayGoodbye();
    }

    void close() {
        isClosing_ = true;
        cutOffAfter(handshakeTime);
        if (unsent_.empty())
            sayGoodbye();
    }

    void sayGoodbye() {
        stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
    }

    void cutOffAfter(std::chrono::seconds time) {
        deadline_ = std::make_unique<asio::steady_timer>(stream_.get_executor(), time);
        deadline_->async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error)
                self->cutOff();
        });
    }

    /// Fails whatever is pending, which ends the connection.
    void cutOff() {
        ErrorCode ignored;
        stream_.next_layer().next_layer().close(ignored);
    }

    websocket::stream<RelaySocket, false> stream_;
    Site& site_;
    Site::Place place_;
    Relay::ConnectionId id_ = 0;
    boost::beast::flat_buffer buffer_;
    std::list<Frame> unsent_; ///< The first is being written.
    std::size_t unsentBytes_ = 0;
    std::unique_ptr<asio::steady_timer> deadline_;
    bool isClosing_ = false;
};

} // namespace

void serveRelay(TcpSocket socket, const UpgradeRequest& request, asio::const_buffer early, Site& site,
                Site::Place place) {
    std::make_shared<RelayConnection>(std::move(socket), early, site, std::move(place))->accept(request);
}

void Site::keepTicking() {
    if (isTicking_ || relay().isIdle())
        return;
    isTicking_ = true;
    ticker_.expires_after(Relay::tickInterval);
    ticker_.async_wait([this](ErrorCode) {
        isTicking_ = false;
        relay().tick();
        keepTicking();
    });
}

} // namespace server
