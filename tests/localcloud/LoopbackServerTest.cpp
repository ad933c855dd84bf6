// The loopback server as a careless or hostile client on the same machine meets it.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "localcloud/LoopbackServer.h"
#include "platform/Url.h"

using namespace std::chrono_literals;

namespace {

constexpr size_t MIB = 1 << 20;

// Echoes the body it was sent.
HttpResponse Echo(const HttpRequest& request) {
    // The status alone tells a test whether a body arrived: 204 without one, 200 with one.
    return {.status = request.body.empty() ? 204 : 200, .body = request.body};
}

// One connection, from any of the loopback addresses, as each is a client of its own.
class Connection {
public:
    Connection(const std::string& serverUrl, const char* from = "127.0.0.1")
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        // The port is still zero, so the system picks a free one and only the source address is
        // fixed. The same struct is then refilled with the server's address.
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(Url::Parse(serverUrl)->port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // Without a time limit, a send to a server that has stopped reading could block the test
        // for good.
        const timeval wait{.tv_sec = 1, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        // A failed connection is not reported here; Send then transmits nothing and returns false.
        isOpen = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() { close(socket); }

    bool Send(std::string_view bytes) {
        for (size_t sent = 0; isOpen && sent < bytes.size();) {
            // When the peer has closed the connection, this flag makes send return an error
            // instead of raising a signal that would end the test program.
            const ssize_t now = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            isOpen = now > 0;
            // A failure returns -1, which must not be added to the unsigned count.
            sent += std::max<ssize_t>(now, 0);
        }
        return isOpen;
    }

    // Looks without waiting and reads nothing. It is also true once the server has closed the
    // connection, so a sender stops in that case too.
    bool HasAnswer() {
        pollfd watch{.fd = socket, .events = POLLIN};
        return poll(&watch, 1, 0) == 1;
    }

    // The status of the answer, or "" when none comes in time.
    std::string Status(std::chrono::milliseconds wait = 1000ms) {
        pollfd watch{.fd = socket, .events = POLLIN};
        std::string answer(64, '\0');
        if (poll(&watch, 1, static_cast<int>(wait.count())) != 1) return "";
        const ssize_t size = recv(socket, answer.data(), answer.size(), 0);
        // "HTTP/1.1 " takes nine characters and the status three more, so anything under twelve
        // cannot hold a status.
        if (size < 12 || !answer.starts_with("HTTP/1.1 ")) return "";
        return answer.substr(9, 3);
    }

private:
    int socket;
    bool isOpen = false;
};

std::string Ask(const LoopbackServer& server, const std::string& request) {
    Connection connection(server.BaseUrl());
    connection.Send(request);
    return connection.Status();
}

TEST(LoopbackServer, ARequestThatCouldBeReadTwoWaysOrHasNoBoundIsRefused) {
    const LoopbackServer server(0, Echo);
    std::string manyHeaders = "POST / HTTP/1.1\r\nHost: x\r\n";
    for (int header = 0; header < 20'000; ++header) manyHeaders += fmt::format("X-{}: y\r\n", header);
    // Two lengths that disagree are refused, while two that both say 3 are accepted. The length of
    // 99999999999 is refused on its word alone, as no body follows it.
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: abc\r\n\r\nabc", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", "501"},
        {manyHeaders + "\r\n", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\ncontent-length: 3\r\n\r\nabc", "200"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n", "200"},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "204"},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(Ask(server, request), status) << request.substr(0, 80);
}

TEST(LoopbackServer, AChunkedBodyIsRefusedOnceItGrowsBeyondTheBound) {
    const LoopbackServer server(0, Echo);
    Connection connection(server.BaseUrl());
    connection.Send("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    // Chunk sizes are written in hexadecimal, so one MiB is announced as 100000.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", MIB, std::string(MIB, 'x'));
    size_t sent = 0;
    while (sent < 64 * MIB && !connection.HasAnswer() && connection.Send(chunk)) sent += MIB;
    connection.Send("0\r\n\r\n");
    EXPECT_EQ(connection.Status(), "413");
    // The count includes bytes that the socket buffers took but the server may not have read,
    // hence the 16 MiB of slack.
    EXPECT_LE(sent, LoopbackServer::MAX_REQUEST_BYTES + 16 * MIB);
}

TEST(LoopbackServer, TheRequestsHeldAtOnceAreBounded) {
    // Each request keeps to its own bound of 3 MiB, but two together would come to 6 MiB where 4
    // may be held.
    const LoopbackServer server(0, Echo, {.request = {.bodyBytes = 3 * MIB}, .bytesHeld = 4 * MIB});
    const std::string head = fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n", 3 * MIB);
    Connection first(server.BaseUrl()), second(server.BaseUrl());
    first.Send(head + std::string(2 * MIB, 'x'));
    // Gives the server time to take in the first request; otherwise either of the two could be the
    // one refused.
    std::this_thread::sleep_for(100ms);
    second.Send(head + std::string(2 * MIB, 'x'));
    EXPECT_EQ(second.Status(), "503");
    first.Send(std::string(MIB, 'x'));
    EXPECT_EQ(first.Status(), "200");
    EXPECT_EQ(Ask(server, "GET / HTTP/1.1\r\n\r\n"), "204") << "what was held is let go";
}

TEST(LoopbackServer, ClientsThatSendSlowlyOrNotAtAllHoldUpNoOneElse) {
    // The slow, the idle and the ordinary clients use three different loopback addresses, so none
    // of them uses up the connections allowed to another.
    RequestGate::Limits limits{.timeToRead = 1500ms, .connectionsOfAClient = 16};
    const LoopbackServer server(0, Echo, limits);
    std::vector<std::unique_ptr<Connection>> slow, idle;
    for (int client = 0; client < 4; ++client) {
        slow.push_back(std::make_unique<Connection>(server.BaseUrl(), "127.0.0.2"));
        slow.back()->Send("GET / HTTP/1.1\r\n");
    }
    for (int client = 0; client < 64; ++client)
        idle.push_back(std::make_unique<Connection>(server.BaseUrl(), "127.0.0.3"));
    std::this_thread::sleep_for(100ms);
    // 16 of the 64 stay open without an answer, and the other 48 are turned away at once. Reading
    // the status here also takes it off the connection.
    EXPECT_EQ(std::ranges::count_if(idle, [](auto& connection) { return connection->Status(0ms) == "503"; }),
              64 - limits.connectionsOfAClient);

    int answered = 0;
    for (int step = 0; step < 12; ++step) {
        // Another header line keeps the request unfinished. The twelve steps take at least 2400
        // ms, beyond the 1500 ms allowed for reading, so sending a little at a time must not
        // extend that limit.
        for (auto& connection : slow) connection->Send(fmt::format("X-{}: y\r\n", step));
        if (step % 2 == 0) answered += Ask(server, "GET / HTTP/1.1\r\n\r\n") == "204";
        std::this_thread::sleep_for(200ms);
    }
    // One ordinary request goes out at each even step, 0 to 10, which makes six.
    EXPECT_EQ(answered, 6);
    for (auto& connection : slow) EXPECT_EQ(connection->Status(0ms), "408");
    // The 48 refused connections have had their answer read above, so only the 16 that were let in
    // can still show a 408.
    EXPECT_EQ(std::ranges::count_if(idle, [](auto& connection) { return connection->Status(0ms) == "408"; }),
              limits.connectionsOfAClient);
}

}  // namespace
