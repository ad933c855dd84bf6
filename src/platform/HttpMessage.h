#pragma once

#include "platform/Url.h"

#include <atomic>
#include <cstdint>
#include <memory>

// The value of a header whatever the case of its name, or the empty text.
std::string HeaderValue(const Fields& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    Fields headers;
    std::string body;
    // When set, follows the size of the reply while it arrives.
    std::shared_ptr<std::atomic<int64_t>> bytesReceived;
    // For a server: the address that it came from. Empty within the process.
    std::string peer;

    static HttpRequest FormPost(std::string url, const Fields& fields);
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    Fields headers;
    std::string body;
    std::string connectionError;

    static HttpResponse NoConnection(std::string reason) { return {.connectionError = std::move(reason)}; }

    bool IsConnectionError() const { return status == 0; }
    bool Succeeded() const { return status > 0 && status < 400; }
    // Empty on success.
    std::string Error() const;
    // The error, its kind and the status on three lines, for the log. Holds nothing of the body.
    std::string DescribeFailure() const;
};
