#pragma once

#include "engine/core/Task.h"
#include "platform/HttpMessage.h"
#include "platform/Json.h"

// The JSON protocol that the user pool and the identity pool share.
namespace JsonService {

Task<HttpResponse> Send(const std::string& url, const std::string& target, const Json& request);

// The reply's object. Throws CloudError for a refusal.
Json Read(const HttpResponse& response);

}  // namespace JsonService
