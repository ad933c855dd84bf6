#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "platform/HttpMessage.h"

class BlockingCalls;

// The app's one way to the outside. No call blocks a frame or throws: every failure is a response.
class Http : public Tracked {
public:
    Http();
    ~Http();

    // Follows redirects. Credentials do not follow one to another origin, nor TLS one to plain HTTP.
    Task<HttpResponse> Send(HttpRequest request);

    // One exchange, past the interceptor.
    Task<HttpResponse> Deliver(HttpRequest request);

    // Answers the requests to CloudSettings::STAND_IN_URL, on the worker thread.
    std::function<HttpResponse(const HttpRequest&)> standIn;

    // For tests: gets every exchange in place of Deliver, to watch, delay or fail it.
    std::function<Task<HttpResponse>(HttpRequest)> interceptor;

private:
    std::unique_ptr<BlockingCalls> transfers;
};

// An interceptor's way to answer at once.
Task<HttpResponse> Answered(HttpResponse response);
