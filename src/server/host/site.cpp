/*
 * Decides who may connect and whose request may wait, and runs the waiting requests in turn. In a
 * `Worker`, `admit` counts a request, `post` queues it, `runNext` runs it and `release` uncounts
 * it. The counts belong to the sockets' thread and have no lock, while `mutex_` guards the queues
 * that the worker's thread also uses. For connections, `Site::enter` does the counting and the end
 * of the returned `Place` undoes it through `leave`.
 */
#include "server/host/site.hpp"

#include "server/address.hpp"

#include <boost/asio/post.hpp>

namespace server {

// With shares of 2, 3 and 4, a client with two requests waiting is refused a third even if the
// queue has room. Shares come first, so a client over its own never costs another its place.
bool Worker::admit(const AddressGroups& client, bool hasShare) {
    for (std::size_t width = 0; hasShare && width < widthCount; ++width)
        if (shares_[width] && !client[width].empty() &&
            waitingByGroup_.count(client[width]) >= *shares_[width])
            return false;
    if (waiting_ >= maxWaiting_ && !(hasShare && takePlaceFor(client)))
        return false;
    ++waiting_;
    for (const std::string& group : client)
        if (!group.empty())
            waitingByGroup_.insert(group);
    return true;
}

bool Worker::takePlaceFor(const AddressGroups& client) {
    Waiting given;
    {
        const std::scoped_lock lock(mutex_);
        auto from = queues_.end();
        // Taking it must leave the other network holding no fewer than the client's.
        std::size_t most = waitingByGroup_.count(networkOf(client)) + 1;
        // If the client's network holds 1, `most` starts at 2 and another network must hold at
        // least 3. Afterwards both hold 2.
        for (auto queue = queues_.begin(); queue != queues_.end(); ++queue) {
            const std::string& network = networkOf(queue->second.back().client);
            if (const std::size_t held = network.empty() ? 0 : waitingByGroup_.count(network); held > most) {
                most = held;
                from = queue;
            }
        }
        if (from == queues_.end())
            return false;
        given = std::move(from->second.back());
        from->second.pop_back();
        if (from->second.empty()) {
            // Each queue has exactly one entry in `turns_`, and both go together. `runNext` relies
            // on finding a queue for every turn.
            turns_.erase(std::ranges::find(turns_, from->first));
            queues_.erase(from);
        }
    }
    // Done after unlocking, so that writing the refusal does not hold up the worker's thread.
    release(given.client);
    if (given.refuse)
        given.refuse();
    return true;
}

// Must match one successful `admit` with the same groups. Erasing by iterator removes one entry;
// erasing by value would remove those of all the group's requests.
void Worker::release(const AddressGroups& client) {
    --waiting_;
    for (const std::string& group : client)
        if (!group.empty())
            waitingByGroup_.erase(waitingByGroup_.find(group));
}

void Worker::post(const AddressGroups& client, Job job, Job refuse) {
    {
        const std::scoped_lock lock(mutex_);
        const auto [queue, isNew] = queues_.try_emplace(client[slash64]);
        queue->second.push_back({client, std::move(job), std::move(refuse)});
        if (isNew)
            turns_.push_back(client[slash64]);
    }
    // The posted call is not tied to this job: it runs whatever is next in turn.
    asio::post(thread_, [this] { runNext(); });
}

// If A has three requests waiting and B one, they run as A, B, A, A, because a client with more
// left goes to the back.
void Worker::runNext() {
    Job job;
    {
        const std::scoped_lock lock(mutex_);
        // A request whose place was taken leaves its turn behind.
        if (turns_.empty())
            return;
        const auto queue = queues_.find(turns_.front());
        turns_.pop_front();
        job = std::move(queue->second.front().job);
        queue->second.pop_front();
        if (queue->second.empty())
            queues_.erase(queue);
        else
            turns_.push_back(queue->first);
    }
    // Runs unlocked, as `post` and `takePlaceFor` would otherwise block the sockets' thread for
    // the whole job.
    job();
}

namespace {

// A share of 10 becomes 10, 20 and 40 at widths 0, 1 and 2.
Worker::Shares sharesOf(std::size_t perAddress) {
    Worker::Shares shares;
    for (std::size_t width = 0; width < widthCount; ++width)
        shares[width] = perAddress * Site::widerShare(static_cast<Width>(width));
    return shares;
}

} // namespace

Site::Site(Server& server, asio::io_context& io, std::chrono::milliseconds transferTime,
           std::size_t maxConnections, bool isLoopbackExempt)
    : transferTime(transferTime), server_(server), maxConnections_(maxConnections),
      isLoopbackExempt_(isLoopbackExempt),
      quick_(4096, sharesOf(static_cast<std::size_t>(server.limits().requestsPerAddress))), ticker_(io) {}

bool Site::isExempt(std::string_view address) const {
    return isLoopbackExempt_ && countedGroup(address).empty();
}

std::optional<Site::Place> Site::enter(const asio::ip::address& peer) {
    // No request has been read yet, so there is no forwarded address to go by.
    const std::string address = forwardedClient(peer.to_string(), std::nullopt);
    if (connections_->total >= maxConnections_)
        return std::nullopt;
    // An exempt connection has empty groups, which are never counted, but it still adds to the
    // total.
    const AddressGroups client =
        isExempt(address) ? AddressGroups() : groupsAtEachWidth(addressGroup(address));
    const auto share = static_cast<std::size_t>(server_.limits().connectionsPerAddress);
    for (std::size_t width = 0; width < widthCount; ++width)
        if (const auto open = connections_->byGroup.find(client[width]);
            open != connections_->byGroup.end() &&
            static_cast<std::size_t>(open->second) >= share * widerShare(static_cast<Width>(width)))
            return std::nullopt;
    // Counting starts after all checks, so a refusal leaves nothing to undo.
    ++connections_->total;
    for (const std::string& group : client)
        if (!group.empty())
            ++connections_->byGroup[group];
    return Place(connections_, client[slash64]);
}

// The groups must be those that `enter` counted, or `byGroup` would gain an entry at -1. Groups
// that reach zero are erased, so the map does not grow with every address seen.
void Site::Connections::leave(const std::string& group) {
    --total;
    for (const std::string& wider : groupsAtEachWidth(group))
        if (!wider.empty() && --byGroup[wider] == 0)
            byGroup.erase(wider);
}

std::string clientAddress(const TcpSocket& socket, const UpgradeRequest& request) {
    ErrorCode error;
    // If the peer is already gone, the error overload yields an unspecified address instead of
    // throwing.
    const std::string peer = socket.remote_endpoint(error).address().to_string();
    const auto [first, last] = request.equal_range("X-Forwarded-For");
    if (first == last)
        return forwardedClient(peer, std::nullopt);
    return forwardedClient(peer, std::prev(last)->value());
}

} // namespace server
