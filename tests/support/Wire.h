#pragma once

#include "platform/Platform.h"

// Sits between the app and its services: keeps every request, and can fail or hold back replies.
class Wire : public Tracked {
public:
    // Call it after each start of the app.
    void Attach() {
        RenewLifetime();
        Platform::Current().http.interceptor = [wire = Ref(*this)](HttpRequest request) {
            return wire ? wire->Carry(request) : Answered(HttpResponse::NoConnection("the test is over"));
        };
    }

    void GoOffline() {
        tamper = [](HttpRequest&) { return HttpResponse::NoConnection("offline"); };
    }
    void Answer(std::string urlPart, HttpResponse reply) {
        tamper = [=](HttpRequest& request) {
            return request.url.find(urlPart) != std::string::npos ? std::optional(reply) : std::nullopt;
        };
    }
    void Restore() { tamper = nullptr; }

    std::vector<HttpRequest> To(std::string_view urlPart) const {
        std::vector<HttpRequest> found = requests;
        std::erase_if(found, [&](const HttpRequest& request) {
            return request.url.find(urlPart) == std::string::npos;
        });
        return found;
    }

    std::vector<HttpRequest> requests;
    // May change a request, or answer it in the service's place.
    std::function<std::optional<HttpResponse>(HttpRequest&)> tamper;
    bool holdsReplies = false;

private:
    Task<HttpResponse> Carry(HttpRequest request) {
        requests.push_back(request);
        auto response = tamper ? tamper(request) : std::nullopt;
        if (!response) response = co_await Platform::Current().http.Deliver(request);
        co_await NextFrame{};
        co_await Until{[this] { return !holdsReplies; }};
        co_return *response;
    }
};
