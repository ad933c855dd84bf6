/*
 * Carries out one HTTP exchange through libcurl, which is loaded when first needed. The
 * constructor of Transfer sets up the handle from the request, and Run drives it while the
 * callbacks gather headers and body into the response. The multi interface is used, even for a
 * single transfer, because it lets the loop look at the stop token between short waits. A failed
 * transfer or a standard exception comes back as HttpResponse::NoConnection.
 */
#include "platform/CurlTransfer.h"

#include <curl/curl.h>

#include "engine/core/SharedLibrary.h"
#include "platform/Encoding.h"

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
constexpr long STALL_TIMEOUT_SECONDS = 20;
constexpr long CALL_TIMEOUT_SECONDS = 45;
constexpr int STOP_CHECK_MILLISECONDS = 50;
constexpr size_t MAX_REPLY_BYTES = 512 << 20;

struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    SHARED_FUNCTION(curl_global_init);
    SHARED_FUNCTION(curl_easy_init);
    SHARED_FUNCTION(curl_easy_setopt);
    SHARED_FUNCTION(curl_easy_getinfo);
    SHARED_FUNCTION(curl_easy_strerror);
    SHARED_FUNCTION(curl_easy_cleanup);
    SHARED_FUNCTION(curl_multi_init);
    SHARED_FUNCTION(curl_multi_add_handle);
    SHARED_FUNCTION(curl_multi_remove_handle);
    SHARED_FUNCTION(curl_multi_perform);
    SHARED_FUNCTION(curl_multi_poll);
    SHARED_FUNCTION(curl_multi_info_read);
    SHARED_FUNCTION(curl_multi_cleanup);
    SHARED_FUNCTION(curl_slist_append);
    SHARED_FUNCTION(curl_slist_free_all);

    Curl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

const Curl& LoadCurl() {
    // Built once, even when several threads arrive together. If the construction throws, the next
    // call tries again.
    static const Curl curl;
    return curl;
}

// Keeps a reference to the request and gives curl its own address for the callbacks, so the
// request must outlive it and it must not be copied.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request(request) {
        SetTarget();
        SetHeaders();
        SetBody();
        Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
        curl.curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up. The header
        // list goes last because curl uses it without copying it.
        curl.curl_multi_remove_handle(multi, easy);
        curl.curl_easy_cleanup(easy);
        curl.curl_multi_cleanup(multi);
        curl.curl_slist_free_all(headers);
    }

    HttpResponse Run(const std::stop_token& stop) {
        int count = 0;
        // Perform does what it can without waiting, and poll then sleeps until the socket stirs or
        // 50 ms pass, so a stop is noticed soon even on a silent connection.
        while (curl.curl_multi_perform(multi, &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
            curl.curl_multi_poll(multi, nullptr, 0, STOP_CHECK_MILLISECONDS, nullptr);
        }
        // A transfer that was stopped midway has left no message, and is reported as aborted.
        const CURLMsg* outcome = curl.curl_multi_info_read(multi, &count);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        if (code != CURLE_OK) return HttpResponse::NoConnection(curl.curl_easy_strerror(code));
        long status = 0;
        curl.curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return std::move(response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The function is variadic and converts nothing, so the value must already have the type
        // that the option expects. Hence 1L rather than 1, and curl_off_t for the body size.
        curl.curl_easy_setopt(easy, option, value);
    }

    void SetTarget() {
        Set(CURLOPT_URL, request.url.c_str());
        // A URL of another scheme, such as file:, fails instead of being fetched.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        // Keeps curl from using signals for its timeouts, which does not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that is no longer wanted.
        Set(CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        // Together with the next option: less than one byte a second for 20 seconds ends the
        // transfer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
        // Only an upload, or a download whose progress is shown, may take as long as it keeps moving.
        if (request.method != "PUT" && !request.bytesReceived) Set(CURLOPT_TIMEOUT, CALL_TIMEOUT_SECONDS);
    }

    void SetHeaders() {
        // An empty value keeps out a header that curl would add by itself.
        headers = curl.curl_slist_append(headers, "Expect:");
        if (HeaderValue(request.headers, "Content-Type").empty()) {
            headers = curl.curl_slist_append(headers, "Content-Type:");
        }
        for (const auto& [name, value] : request.headers) {
            std::string line = name + ": " + value;
            // A line break inside a value would begin another header, so "a\r\nb" is sent as "ab".
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headers = curl.curl_slist_append(headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void SetBody() {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The custom request changes only the word that is sent. Without this option curl would
        // wait for a body after HEAD.
        Set(CURLOPT_NOBODY, request.method == "HEAD" ? 1L : 0L);
        if (request.method != "POST" && request.method != "PUT") return;
        // With the size given, the body may hold zero bytes. Curl does not copy it, so it must
        // stay unchanged until the transfer ends.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    static size_t OnHeader(char* data, size_t, size_t size, void* self) {
        const std::string_view line(data, size);
        // Curl passes the status line and the closing blank line here as well; having no colon,
        // they are skipped.
        if (const size_t colon = line.find(':'); colon != line.npos) {
            Fields& headers = static_cast<Transfer*>(self)->response.headers;
            headers.emplace_back(line.substr(0, colon), Encoding::Trim(line.substr(colon + 1)));
        }
        return size;
    }

    static size_t OnData(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.response.body.append(data, size);
        if (transfer.request.bytesReceived) *transfer.request.bytesReceived = std::ssize(body);
        // Any answer other than the size given makes curl fail the transfer, so 0 ends a reply
        // that has grown past the limit.
        return body.size() > MAX_REPLY_BYTES ? 0 : size;
    }

    // Members are initialised in the order they are declared, and the two handles below are made
    // through this one, so it must stay ahead of them.
    const Curl& curl = LoadCurl();
    const HttpRequest& request;
    HttpResponse response;
    CURL* easy = curl.curl_easy_init();
    CURLM* multi = curl.curl_multi_init();
    curl_slist* headers = nullptr;
};

}  // namespace

HttpResponse CurlTransfer(const HttpRequest& request, std::stop_token stop) {
    try {
        return Transfer(request).Run(stop);
    } catch (const std::exception& error) {
        return HttpResponse::NoConnection(error.what());
    }
}
