/*
 * Fills rooms on a relay with simulated players, has each of them send an event a second to its
 * whole room, and measures how long the deliveries take and whether they come in order. runLoad
 * seats the players one by one with blocking calls, then schedules their sends and runs the one
 * io_context on its own thread. The players share a Tally, which needs no lock because their
 * handlers run only on that thread. An event carries its sender's own count and a steady clock
 * reading, which can be compared on arrival because sender and receiver live in one process.
 */
#include "load/load_run.hpp"

#include "shared/relay_words.hpp"
#include "shared/rest_words.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <deque>
#include <iostream>
#include <random>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using Json = nlohmann::json;

constexpr int playersPerRoom = 4;
constexpr std::size_t payloadSize = 800;
constexpr int eventCode = 11;
// The last send falls before start + seconds, so this is the time left for deliveries still on
// their way.
constexpr auto drainTime = 2s;

struct Tally {
    std::vector<Clock::duration> latencies; ///< One for each delivery.
    // Counts repeated deliveries too, since a repeated number is not above the highest one seen.
    std::int64_t reordered = 0;
};

// The handlers capture this, so a player must stay at one address while the io_context can still
// run them.
class LoadPlayer {
public:
    LoadPlayer(asio::io_context& io, Tally& tally) : stream_(io), timer_(io), tally_(tally) {}

    /// Blocks until the player sits in the room.
    void takeSeat(const LoadPlan& plan, const tcp::resolver::results_type& server, const std::string& room,
                  int seat) {
        // Sign-up and WebSocket upgrade use this one connection in turn, so the HTTP answer is
        // read whole before the handshake.
        asio::connect(stream_.next_layer(), server);
        // Otherwise small writes could be held back to be joined with later ones, which would add
        // to the measured times.
        stream_.next_layer().set_option(tcp::no_delay(true));
        const Json account = signUp(plan.host, room + '-' + std::to_string(seat));
        stream_.handshake(plan.host, relay::path);
        ask(relay::ask::hello,
            {{relay::key::app, "ludo-load"},
             {relay::key::version, "1"},
             {relay::key::region, ""},
             {relay::key::nick, account.at(rest::key::user).at(rest::key::userId).dump()},
             {relay::key::token, account.at(rest::key::token)}},
            relay::tell::welcome);
        // All four seats ask with the same name, so whichever comes first creates the room and the
        // others join it.
        ask(relay::ask::joinOrCreate,
            {{relay::key::name, room},
             {relay::key::maxPlayers, playersPerRoom},
             {relay::key::playerTtl, 0},
             {relay::key::emptyRoomTtl, 0}},
            relay::tell::joined);
        // The asynchronous reading starts only after the last blocking ask, because a stream
        // allows one read at a time.
        read();
        pingUntilStarted();
    }

    // Each send is timed from the planned moment of the one before, not from when that ran, so
    // delays don't add up. With count 3 the sends fall at first, first + 1s and first + 2s.
    void startSending(Clock::time_point first, int count) {
        isStarted_ = true;
        // This cancels a pending ping wait, whose handler still runs. It ignores the error code
        // and stops because isStarted_ is set; otherwise it would set the timer again and cancel
        // this send.
        timer_.expires_at(first);
        timer_.async_wait([this, first, count](ErrorCode) {
            // The count starts at 1, above the 0 that receivers begin with. The clock is read
            // before queueing, so a wait in unsent_ belongs to the latency.
            std::string payload =
                std::to_string(++sent_) + ' ' + std::to_string(Clock::now().time_since_epoch().count()) + ' ';
            payload.resize(payloadSize, 'x');
            send(relay::ask::toAll + (' ' + std::to_string(seen_)) + ' ' + std::to_string(eventCode) + ' ' +
                 payload);
            if (count > 1)
                startSending(first + 1s, count - 1);
        });
    }

    bool isConnected() const { return stream_.is_open(); }

private:
    // The status is not looked at: an answer without a token or user makes at() throw in takeSeat,
    // and one that is not JSON makes parse throw here.
    Json signUp(const std::string& host, const std::string& login) {
        http::request<http::string_body> request(http::verb::post,
                                                 std::string(rest::root) + rest::path::signUp, 11);
        request.set(http::field::host, host);
        request.body() =
            Json{{rest::key::userName, "Load"}, {rest::key::emailId, login}, {rest::key::password, login}}
                .dump();
        request.prepare_payload();
        http::write(stream_.next_layer(), request);
        http::response<http::string_body> response;
        http::read(stream_.next_layer(), buffer_, response);
        return Json::parse(response.body());
    }

    // Works only while no asynchronous read is pending, and takes the very next frame as the
    // answer.
    void ask(const char* verb, const Json& request, std::string_view expected) {
        stream_.write(asio::buffer(verb + (' ' + request.dump())));
        stream_.read(buffer_);
        if (relay::FrameReader(frame()).word() != expected)
            throw std::runtime_error("the relay said: " + std::string(frame()));
        // Reads append to the buffer, so an old frame left here would stand in front of the next
        // one.
        buffer_.clear();
    }

    // Keeps seated players talking to the relay while later rooms fill up. The pings go out only
    // when runLoad polls the io_context.
    void pingUntilStarted() {
        timer_.expires_after(relay::pingInterval);
        timer_.async_wait([this](ErrorCode) {
            if (isStarted_)
                return;
            send(relay::ask::ping + (' ' + std::to_string(seen_)));
            pingUntilStarted();
        });
    }

    // A stream allows one write at a time. The frame being written stays at the front until it is
    // done, so a size of 1 after the push means that nothing is in flight.
    void send(std::string frame) {
        unsent_.push_back(std::move(frame));
        if (unsent_.size() == 1)
            write();
    }

    void write() {
        // The buffer only points at the string, which a deque leaves in place when more are pushed
        // behind it.
        stream_.async_write(asio::buffer(unsent_.front()), [this](ErrorCode error, std::size_t) {
            unsent_.pop_front();
            if (!error && !unsent_.empty())
                write();
        });
    }

    // Reads one frame after another until an error ends the chain; what this player would still
    // have received then counts as lost.
    void read() {
        stream_.async_read(buffer_, [this](ErrorCode error, std::size_t) {
            if (error)
                return;
            if (relay::FrameReader reader(frame()); reader.word() == relay::tell::event)
                count(reader);
            buffer_.clear();
            read();
        });
    }

    void count(relay::FrameReader event) {
        const auto number = event.number<std::uint64_t>().value();
        event.word(); // The code.
        // Senders are numbered from 1. A number outside 1 to 4 makes at() throw, 0 included
        // because it wraps round, and the exception leaves through the io_context into runLoad.
        int& lastOfSender = lastOfSender_.at(event.number<std::size_t>().value() - 1);
        event.word(); // Whether the sender is the master.
        const int ofSender = event.number<int>().value();
        const Clock::time_point sent(Clock::duration(event.number<Clock::rep>().value()));
        tally_.latencies.push_back(Clock::now() - sent);
        // A gap alone is not counted: after 5, an 8 is in order, but a 6 that follows it is not. A
        // delivery that fails both tests counts once.
        tally_.reordered += number <= seen_ || ofSender <= lastOfSender;
        seen_ = std::max(seen_, number);
        lastOfSender = std::max(lastOfSender, ofSender);
    }

    // The view points into buffer_, so it must not be used after a clear or another read.
    std::string_view frame() const {
        return {static_cast<const char*>(buffer_.data().data()), buffer_.size()};
    }

    // The false leaves out message compression, which would shrink a payload padded with one
    // repeated letter.
    boost::beast::websocket::stream<asio::basic_stream_socket<tcp, asio::io_context::executor_type>, false>
        stream_;
    asio::steady_timer timer_;
    Tally& tally_;
    boost::beast::flat_buffer buffer_;
    std::deque<std::string> unsent_;
    std::uint64_t seen_ = 0;
    std::array<int, playersPerRoom> lastOfSender_{};
    int sent_ = 0;
    bool isStarted_ = false;
};

/// The accounts stay on the server, so their passwords must be as hard to guess as a player's.
std::string newRoomName(std::random_device& random) {
    std::string name;
    // Appends whole numbers until there are at least 36 digits. The name also becomes the start of
    // each seat's login and password.
    while (name.size() < 36)
        name += std::to_string(random());
    return name;
}

// Reorders the vector it is given. Of 200 latencies it takes index 198, the second largest; of a
// single one, index 0.
double percentile99(std::vector<Clock::duration>& latencies) {
    if (latencies.empty())
        return 0;
    const auto place = latencies.begin() + std::ssize(latencies) * 99 / 100;
    std::ranges::nth_element(latencies, place);
    return std::chrono::duration<double, std::milli>(*place).count();
}

} // namespace

LoadResult runLoad(const LoadPlan& plan) {
    // Every event comes back to its sender too, hence the second factor of four: 10 rooms for 60
    // seconds make 9600 deliveries. The first factor is widened so that the product is not
    // computed in int.
    const std::int64_t expected = std::int64_t{plan.rooms} * playersPerRoom * playersPerRoom * plan.seconds;
    Tally tally;
    tally.latencies.reserve(expected);
    asio::io_context io(1);
    const auto server = tcp::resolver(io).resolve(plan.host, plan.port);
    // A deque never moves its elements when it grows at the end, as the players' handlers require.
    std::deque<LoadPlayer> players;
    std::random_device random;
    for (int room = 0; room < plan.rooms; ++room) {
        const std::string name = newRoomName(random);
        for (int seat = 0; seat < playersPerRoom; ++seat)
            players.emplace_back(io, tally).takeSeat(plan, server, name, seat);
        // Lets the players seated so far read and ping between the blocking calls.
        io.poll();
    }

    // Spread evenly over each second: a room's players a quarter of it apart, and the rooms between them.
    const Clock::time_point start = Clock::now() + 100ms;
    const Clock::duration step = Clock::duration(1s) / std::ssize(players);
    // With 10 rooms the step is 25 ms. Seat 1 of room 0 starts at step 10, or 250 ms, and seat 1
    // of room 1 at step 11, or 275 ms.
    for (int index = 0; index < std::ssize(players); ++index)
        players[index].startSending(
            start + step * (index % playersPerRoom * plan.rooms + index / playersPerRoom), plan.seconds);
    std::cerr << "sending" << std::endl;
    const Clock::time_point end = start + plan.seconds * 1s + drainTime;
    // Ends early once everything has arrived, or once the io_context has stopped because no player
    // has anything left to wait for.
    while (std::ssize(tally.latencies) < expected && Clock::now() < end && !io.stopped())
        io.run_for(100ms);
    std::cerr << "sent" << std::endl;

    return {.connections = static_cast<int>(std::ranges::count_if(players, &LoadPlayer::isConnected)),
            .delivered = std::ssize(tally.latencies),
            .lost = expected - std::ssize(tally.latencies),
            .reordered = tally.reordered,
            .p99Milliseconds = percentile99(tally.latencies)};
}
