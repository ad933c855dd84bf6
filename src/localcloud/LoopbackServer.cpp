/*
 * Runs an HTTP server on the loopback address and gives each request to one handler. The listening
 * thread passes a connection to the gate, which gathers the request and queues it for a pool of
 * workers; a worker lets httplib parse it, calls the handler through Exchange and writes the
 * answer to the socket. Shutting down keeps that order: first the listening ends, then the gate,
 * then the workers, and the handler must last until they are done.
 */
#include "localcloud/LoopbackServer.h"

#include <httplib.h>

namespace {

constexpr const char* HOST = "127.0.0.1";
// As many handlers can run at once, so a handler must bear calls from several threads.
constexpr size_t THREADS = 4;
// Limits how long a client that has stopped reading can hold up a worker in one send.
constexpr timeval TIME_TO_WRITE{.tv_sec = 5, .tv_usec = 0};

void Exchange(const LoopbackServer::Handler& handler, const std::string& baseUrl, const httplib::Request& in,
              httplib::Response& out) {
    HttpResponse response = handler({.method = in.method,
                                     .url = baseUrl + in.target,
                                     .headers = {in.headers.begin(), in.headers.end()},
                                     .body = in.body,
                                     .peer = in.remote_addr});
    out.status = response.status;
    out.headers = {response.headers.begin(), response.headers.end()};
    out.body = std::move(response.body);
}

// Without port sharing, which would let a second server take half of the first one's requests.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The listening thread only hands each connection to the gate.
struct AtOnce final : httplib::TaskQueue {
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

// A request that the gate has read whole, and the connection that the answer goes back on.
class GatheredRequest final : public httplib::Stream {
public:
    GatheredRequest(int socket, std::string request, std::string client)
        : connection(socket), request(std::move(request)), client(std::move(client)) {}

    bool is_readable() const override { return taken < request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override {
        // At the end this copies 0 bytes, which httplib takes as the end of the stream. `taken`
        // never passes the size, so copy cannot throw.
        const size_t copied = request.copy(into, size, taken);
        taken += copied;
        return static_cast<ssize_t>(copied);
    }
    ssize_t write(const char* bytes, size_t size) override {
        for (size_t sent = 0; sent < size;) {
            // send may take only a part, hence the loop. MSG_NOSIGNAL makes a client that has gone
            // an error here and not a SIGPIPE, which would end the process.
            const ssize_t now = send(connection, bytes + sent, size - sent, MSG_NOSIGNAL);
            if (now <= 0) return -1;
            sent += now;
        }
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = client;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = HOST;
        port = 0;
    }
    socket_t socket() const override { return connection; }

private:
    int connection;
    std::string request;
    std::string client;
    size_t taken = 0;
};

class GatedServer final : public httplib::Server {
public:
    explicit GatedServer(const RequestGate::Limits& limits) {
        // httplib deletes the queue itself, hence the bare new.
        new_task_queue = [] { return new AtOnce; };
        gate.emplace(limits, [this](int socket, std::string request, std::string client) {
            workers.enqueue(
                [this, socket, request = std::move(request), client = std::move(client)]() mutable {
                    Serve(socket, std::move(request), std::move(client));
                });
        });
    }

    // The library's queue of connections not yet taken is short enough for a burst to fill.
    void LengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

    ~GatedServer() override {
        // The gate stops first, so that it adds no more jobs; the shutdown then waits for those
        // already queued. They still call gate->Served, so the gate is stopped here but not yet
        // destroyed.
        gate->Stop();
        workers.shutdown();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        // The socket now belongs to the gate and then to Serve, which closes it; httplib's own
        // version would serve and close it here.
        gate->Admit(socket);
        return true;
    }

    void Serve(int socket, std::string request, std::string client) {
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &TIME_TO_WRITE, sizeof TIME_TO_WRITE);
        // Taken before the move below empties the request, as the gate is told the same number at
        // the end.
        const size_t bytes = request.size();
        GatheredRequest stream(socket, std::move(request), std::move(client));
        bool isClosed = false;
        // The `true` asks for the connection to be closed after the answer, so each connection
        // carries one request.
        process_request(stream, true, isClosed, [](httplib::Request&) {});
        close(socket);
        gate->Served(bytes);
    }

    httplib::ThreadPool workers{THREADS};
    std::optional<RequestGate> gate;
};

}  // namespace

LoopbackServer::LoopbackServer(int wantedPort, Handler handler, RequestGate::Limits limits)
    : server(std::make_unique<GatedServer>(limits)) {
    auto& gated = static_cast<GatedServer&>(*server);
    // BaseUrl is asked for at each request, because the port is not known until the server is
    // bound below.
    const httplib::Server::Handler serve = [this, handler](const auto& in, auto& out) {
        Exchange(handler, BaseUrl(), in, out);
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server->set_socket_options(ReuseAddressOnly).set_payload_max_length(limits.request.bodyBytes);

    // bind_to_any_port returns -1 itself when it fails, so one check covers both ways.
    port = wantedPort == 0                          ? server->bind_to_any_port(HOST)
           : server->bind_to_port(HOST, wantedPort) ? wantedPort
                                                    : -1;
    if (port < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));
    gated.LengthenQueue();
    // Binding is done by now, so a port that is taken throws in the constructor and not on this
    // thread.
    listener = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

LoopbackServer::~LoopbackServer() {
    // Makes listen_after_bind return, without which the join would wait for ever. The server must
    // outlive the join, as the listening thread uses it.
    server->stop();
    listener.join();
    server.reset();  // Lets the requests in hand be answered while the handler is still there.
}
