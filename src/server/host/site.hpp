#pragma once

#include "server/server.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>

namespace server {

namespace asio = boost::asio;

/// With the concrete executor, which saves an indirect call and some memory on every operation.
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using ErrorCode = boost::system::error_code;

/// The thread on which the requests of one `Lane` are answered, away from the sockets.
struct Worker {
    std::size_t maxWaiting;
    std::size_t waiting = 0; ///< Counted on the sockets' thread.
    asio::thread_pool thread{1};
};

/// What all connections of a host share.
struct Site {
    Worker& workerOf(Lane lane) { return lane == Lane::Slow ? slow : quick; }

    Server& server;
    Worker quick{.maxWaiting = 4096};
    Worker slow{.maxWaiting = 16};
};

/// Answers the requests of one connection until it ends, misbehaves or falls silent.
void serveHttp(TcpSocket socket, Site& site);

} // namespace server
