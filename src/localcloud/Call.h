#pragma once

#include "platform/HttpMessage.h"
#include "platform/Json.h"

namespace StandIn {

// A request as one service sees it.
struct Call {
    const HttpRequest& request;
    std::string path;  // Decoded, after the service's name and its slash.
    Fields query;

    bool Is(std::string_view method) const { return request.method == method; }
    std::string Header(std::string_view name) const { return HeaderValue(request.headers, name); }
    // The body, which must be a JSON object.
    Json Body() const;
    // The operation that a call of the pools' JSON protocol names.
    std::string Action() const;
};

// Thrown by a service to answer with an error.
struct Refusal {
    int status;
    std::string kind;
};

HttpResponse Reply(int status, std::string contentType, std::string body);
HttpResponse JsonReply(const Json& body, int status = 200);

}  // namespace StandIn
