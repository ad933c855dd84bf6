#pragma once

#include "localcloud/Call.h"
#include "localcloud/Tokens.h"

namespace StandIn {

// Issues identities, to guests and to signed-in users, and their keys to the object store.
HttpResponse HandleIdentityPool(const Call& call, Tokens& tokens);

}  // namespace StandIn
