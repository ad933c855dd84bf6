#pragma once

#include <string>

namespace Kuvo::AWS {

// The outcome of an account operation.
struct AWSServiceCallResult {
    bool success = false;
    std::string messageCode;  // The text key of the message to show, if there is one.
};

}  // namespace Kuvo::AWS
