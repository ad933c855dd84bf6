#pragma once

#include "localcloud/Call.h"
#include "localcloud/Throttle.h"

namespace StandIn {

// Issues identities, to guests and to signed-in users, and their keys to the object store. Each new
// guest counts against its client in `guests`.
HttpResponse HandleIdentityPool(const Call& call, Tokens& tokens, Throttle& guests);

}  // namespace StandIn
