#include "platform/Http.h"

#include "platform/BlockingCalls.h"
#include "platform/CloudSettings.h"
#include "platform/CurlTransfer.h"
#include "platform/Encoding.h"

namespace {

constexpr int MAX_REDIRECTS = 5;

bool IsRedirect(const HttpResponse& response) {
    const int status = response.status;
    return (status >= 301 && status <= 303) || status == 307 || status == 308;
}

// Header names ignore case, so the name is lowered before it is compared.
bool IsBoundToOrigin(const Fields::value_type& header) {
    const std::string name = Encoding::AsciiLower(header.first);
    return name == "authorization" || name == "host" || name == "cookie" || name == "x-amz-security-token";
}

std::string Resolve(const Url& base, const std::string& location) {
    if (Url::Parse(location)) return location;
    if (location.starts_with("//")) return base.scheme + ":" + location;
    if (location.starts_with('/')) return base.Origin() + location;
    // A relative location replaces what follows the last slash of the path: "c" seen from "/a/b"
    // gives "/a/c".
    return base.Origin() + (base.path.empty() ? "/" : base.path.substr(0, base.path.rfind('/') + 1)) +
           location;
}

// Turns the request into the one that the redirect asks for; false when it must not be followed.
bool Redirect(HttpRequest& request, const HttpResponse& response) {
    const std::string location = HeaderValue(response.headers, "Location");
    const auto from = Url::Parse(request.url);
    if (!from || location.empty()) return false;
    request.url = Resolve(*from, location);
    const auto to = Url::Parse(request.url);
    if (!to || (from->scheme == "https" && to->scheme != "https")) return false;
    if (to->Origin() != from->Origin()) {
        // Another origin must not be able to steer a request into the local handler.
        if (CloudSettings::IsStandIn(request.url)) return false;
        std::erase_if(request.headers, IsBoundToOrigin);
    }
    // A 303 turns every method into GET, while 301 and 302 do so only for POST. 307 and 308 repeat
    // the method with its body.
    if (response.status == 303 || (response.status <= 302 && request.method == "POST")) {
        request.method = "GET";
        request.body.clear();
    }
    return true;
}

}  // namespace

Http::Http() : transfers(std::make_unique<BlockingCalls>()) {}

Http::~Http() = default;

Task<HttpResponse> Http::Send(HttpRequest request) {
    for (int redirects = 0; redirects <= MAX_REDIRECTS; ++redirects) {
        const auto exchange = interceptor ? interceptor(request) : Deliver(request);
        HttpResponse response = co_await exchange;
        if (!IsRedirect(response)) co_return response;
        if (!Redirect(request, response)) co_return HttpResponse::NoConnection("Redirect refused");
    }
    co_return HttpResponse::NoConnection("Too many redirects");
}

Task<HttpResponse> Http::Deliver(HttpRequest request) {
    if (!CloudSettings::IsStandIn(request.url)) {
        return transfers->Run(
            [request = std::move(request)](std::stop_token stop) { return CurlTransfer(request, stop); });
    }
    if (!standIn) return Answered(HttpResponse::NoConnection("No service is configured"));
    // The job owns copies of the handler and the request, so it does not depend on this call's
    // arguments while it runs.
    return InBackground([handler = standIn, request = std::move(request)] {
        HttpResponse response = handler(request);
        if (request.bytesReceived) *request.bytesReceived = std::ssize(response.body);
        return response;
    });
}

Task<HttpResponse> Answered(HttpResponse response) {
    co_return response;
}
