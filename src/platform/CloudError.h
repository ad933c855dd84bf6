#pragma once

#include <stdexcept>

#include "platform/HttpMessage.h"

// A cloud service refused a call or could not be reached. It never quotes the service, whose messages
// may repeat a password or a code.
struct CloudError : std::runtime_error {
    CloudError(std::string kind, int status)
        : std::runtime_error(kind + " (status " + std::to_string(status) + ")"), kind(kind), status(status) {}

    bool IsNetworkFailure() const { return status == 0; }

    std::string kind;  // The service's own name for the refusal, like "NotAuthorizedException".
    int status;
};
