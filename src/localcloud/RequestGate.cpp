/*
 * Runs a poll loop that gathers requests from many sockets and hands each whole one to the pass
 * callback. Admit queues a socket under the mutex and wakes the loop, which moves it into the
 * connections map, feeds its bytes to its reader and enforces its deadline. A refused connection
 * stays in the map for a short while so that its answer can arrive. The held counter spans reading
 * and serving: Receive raises it, and Drop or Served lowers it.
 */
#include "localcloud/RequestGate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace {

constexpr size_t RECEIVE_BYTES = 64 << 10;
// How long an answered connection may go on sending what is then dropped, so that it reads the answer
// before the connection closes.
constexpr std::chrono::milliseconds LINGER{1000};
constexpr int TIMEOUT = 408, BUSY = 503;

const char* Reason(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case TIMEOUT:
            return "Request Timeout";
        case 413:
            return "Content Too Large";
        case 501:
            return "Not Implemented";
        default:
            return "Service Unavailable";
    }
}

void Answer(int socket, int status) {
    const std::string answer = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                                           status, Reason(status));
    // The thread serves every connection, so it must not block on a client that does not read; nor
    // may a closed peer raise SIGPIPE and end the process.
    send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

// The client's address, the same for all its connections.
std::string ClientOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, INET6_ADDRSTRLEN> text{};
    // Connections whose address cannot be read share the empty name, and so count as one client.
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    const void* host = address.ss_family == AF_INET6
                           ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr)
                           : &reinterpret_cast<sockaddr_in*>(&address)->sin_addr;
    return inet_ntop(address.ss_family, host, text.data(), text.size()) ? text.data() : "";
}

}  // namespace

RequestGate::RequestGate(Limits limits, Pass pass)
    : limits(limits), pass(std::move(pass)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // The thread starts last, when the event it polls is known to exist.
    if (wake < 0) throw std::runtime_error("Cannot make an event for the connections");
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

RequestGate::~RequestGate() {
    Stop();
    close(wake);
}

// The stop is requested before the event is written, so the woken loop sees it. After the join
// nobody else uses the connections, which therefore need no lock; arrivals still do. A second call
// returns at once, which lets the destructor follow an explicit Stop. It must not run on the
// gate's own thread, such as from pass, because a thread cannot join itself.
void RequestGate::Stop() {
    if (!thread.joinable()) return;
    thread.request_stop();
    eventfd_write(wake, 1);
    thread.join();
    for (const auto& [socket, connection] : connections) close(socket);
    connections.clear();
    const std::scoped_lock lock(mutex);
    for (const int socket : arrivals) close(socket);
    arrivals.clear();
}

void RequestGate::Admit(int socket) {
    {
        const std::scoped_lock lock(mutex);
        arrivals.push_back(socket);
    }
    // The event keeps its count until it is read, so a socket queued just before the poll still
    // ends the wait.
    eventfd_write(wake, 1);
}

void RequestGate::Run(const std::stop_token& stop) {
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        TakeArrivals();
        watched.assign(1, {.fd = wake, .events = POLLIN});
        for (const auto& [socket, connection] : connections)
            watched.push_back({.fd = socket, .events = POLLIN});
        poll(watched.data(), watched.size(), Timeout());
        eventfd_t ignored = 0;
        eventfd_read(wake, &ignored);

        // The wake event is the first entry and is skipped. Walking this list, not the map, lets
        // entries be erased on the way. A socket number that is closed and reused waits in
        // arrivals until the next round, when its old entry is gone.
        for (const pollfd& watch : watched | std::views::drop(1)) {
            if (watch.revents != 0 && Receive(watch.fd, connections.at(watch.fd)))
                connections.erase(watch.fd);
        }
        const auto now = Clock::now();
        for (auto entry = connections.begin(); entry != connections.end();) {
            auto& [socket, connection] = *entry;
            if (now < connection.deadline) {
                ++entry;
            } else if (connection.isClosing) {
                close(socket);
                entry = connections.erase(entry);
            } else {
                // This sets a new, short deadline; the connection is closed in a later round when
                // that has passed too.
                Refuse(socket, connection, TIMEOUT);
                ++entry;
            }
        }
    }
}

void RequestGate::TakeArrivals() {
    std::vector<int> taken;
    {
        const std::scoped_lock lock(mutex);
        // The swap keeps the lock short, so Admit does not wait while addresses are looked up.
        taken.swap(arrivals);
    }
    for (const int socket : taken) {
        std::string client = ClientOf(socket);
        // Here held is this client's number of connections and hides the member that counts bytes.
        // Connections already passed on are no longer in the map and do not count.
        const auto held = std::ranges::count_if(
            connections, [&](const auto& entry) { return entry.second.client == client; });
        if (connections.size() >= limits.connections ||
            static_cast<size_t>(held) >= limits.connectionsOfAClient) {
            Answer(socket, BUSY);
            close(socket);
            continue;
        }
        // The deadline is set once and covers the whole request; bytes that trickle in do not
        // extend it.
        connections.emplace(socket, Connection{.client = std::move(client),
                                               .deadline = Clock::now() + limits.timeToRead,
                                               .reader = RequestReader(limits.request)});
    }
}

bool RequestGate::Receive(int socket, Connection& connection) {
    std::array<char, RECEIVE_BYTES> received;
    const ssize_t size = recv(socket, received.data(), received.size(), MSG_DONTWAIT);
    if (size < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    if (size <= 0) {
        Drop(connection);
        close(socket);
        return true;
    }
    if (connection.isClosing) return false;
    // Only this thread raises held, while others just lower it, so the sum cannot go over the
    // bound between the check and the addition. The refused bytes were never counted, and Drop
    // does not subtract them.
    if (held + size > limits.bytesHeld) {
        Refuse(socket, connection, BUSY);
        return false;
    }
    held += size;
    switch (connection.reader.Add({received.data(), static_cast<size_t>(size)})) {
        case RequestReader::State::Whole: {
            // Take cuts off what followed the request, so the size is read first. Of 1000 bytes
            // with a request of 900, 100 are released here and 900 stay counted until Served.
            const size_t read = connection.reader.BytesHeld();
            std::string request = connection.reader.Take();
            held -= read - request.size();
            pass(socket, std::move(request), std::move(connection.client));
            return true;
        }
        case RequestReader::State::Refused:
            Refuse(socket, connection, connection.reader.Refusal());
            return false;
        case RequestReader::State::Reading:
            return false;
    }
    return false;
}

void RequestGate::Refuse(int socket, Connection& connection, int status) {
    Answer(socket, status);
    // Only the sending side is shut, which marks the end of the answer. Closing with unread bytes
    // could reset the connection and lose the answer, so reading goes on until the deadline.
    shutdown(socket, SHUT_WR);
    connection.isClosing = true;
    connection.deadline = Clock::now() + std::min(LINGER, limits.timeToRead);
    Drop(connection);
}

void RequestGate::Drop(Connection& connection) {
    held -= connection.reader.BytesHeld();
    // The fresh reader holds nothing, so a second Drop, when a refused connection ends, subtracts
    // zero.
    connection.reader = RequestReader(limits.request);
}

int RequestGate::Timeout() const {
    if (connections.empty()) return -1;
    auto next = Clock::time_point::max();
    for (const auto& [socket, connection] : connections) next = std::min(next, connection.deadline);
    // Rounding up matters: with 0.4 ms left, a wait of 0 would make the loop spin until the
    // deadline. With no connections, -1 waits for the event alone.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
    return static_cast<int>(std::max<int64_t>(0, wait.count()));
}
