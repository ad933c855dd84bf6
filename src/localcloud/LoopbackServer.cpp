#include "localcloud/LoopbackServer.h"

#include <httplib.h>

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr size_t THREADS = 4;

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

}  // namespace

LoopbackServer::LoopbackServer(int wantedPort, Handler handler)
    : server(std::make_unique<httplib::Server>()) {
    const httplib::Server::Handler serve = [this, handler](const auto& in, auto& out) {
        Exchange(handler, BaseUrl(), in, out);
    };
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server->set_socket_options(ReuseAddressOnly).set_payload_max_length(MAX_REQUEST_BYTES);
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };

    port = wantedPort == 0                          ? server->bind_to_any_port(HOST)
           : server->bind_to_port(HOST, wantedPort) ? wantedPort
                                                    : -1;
    if (port < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));
    listener = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

LoopbackServer::~LoopbackServer() {
    server->stop();
}
