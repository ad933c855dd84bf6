#pragma once

#include "localcloud/Call.h"
#include "localcloud/Tokens.h"

namespace StandIn {

// How far a signature's time may be from the stand-in's, either way, in seconds.
constexpr int64_t SIGNATURE_WINDOW = 15 * 60;

// The owner of the keys that signed the request for `service`. Refuses a request that is not signed
// so, whose signature does not cover its time, or whose time is outside the window.
std::string SignedBy(const Call& call, Tokens& tokens, std::string_view service);

}  // namespace StandIn
