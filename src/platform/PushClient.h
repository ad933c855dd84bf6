#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"

// The desktop has no push service, so messages are collected from the configured address.
namespace PushClient {

struct Message {
    std::string from;
    std::string title;  // Title and body are both empty in a message that is no notification.
    std::string body;
};

struct Delivery {
    bool hasToken = false;
    std::vector<Message> messages;
};

// Empty when the service cannot be reached or answers nonsense.
Task<Delivery> Collect();

}  // namespace PushClient
