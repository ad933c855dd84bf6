#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "localcloud/RequestGate.h"
#include "platform/HttpMessage.h"

namespace httplib {
class Server;
}

// Serves a handler over HTTP on 127.0.0.1 for as long as it lives. Requests are read whole at the gate
// first; the handler runs on the server's own threads.
class LoopbackServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    static constexpr size_t MAX_REQUEST_BYTES = RequestReader::Limits{}.bodyBytes;

    // Port 0 takes a free one. Throws std::runtime_error when the port is taken.
    LoopbackServer(int port, Handler handler, RequestGate::Limits limits = {});
    ~LoopbackServer();

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::jthread listener;
};
