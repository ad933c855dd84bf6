/*
 * Looks up headers, builds form posts and puts a response's failure into words.
 */
#include "platform/HttpMessage.h"

#include "platform/Encoding.h"

#include <fmt/format.h>

std::string HeaderValue(const Fields& headers, std::string_view name) {
    const std::string wanted = Encoding::AsciiLower(name);
    // The first match wins, also among names that differ only in case.
    for (const auto& [key, value] : headers)
        if (Encoding::AsciiLower(key) == wanted) return value;
    return {};
}

HttpRequest HttpRequest::FormPost(std::string url, const Fields& fields) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Url::EncodeForm(fields)};
}

std::string HttpResponse::Error() const {
    if (Succeeded()) return {};
    // Status 0 is no HTTP code, so the stored reason is given instead; 404 becomes "HTTP 404".
    return IsConnectionError() ? connectionError : fmt::format("HTTP {}", status);
}

std::string HttpResponse::DescribeFailure() const {
    // A 503 gives the lines "HTTP 503", "ProtocolError" and "503".
    return fmt::format("{}\n{}\n{}", Error(), IsConnectionError() ? "ConnectionError" : "ProtocolError",
                       status);
}
