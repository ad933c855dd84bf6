#pragma once

#include <string>

#include "engine/core/Runtime.h"

namespace Kuvo::AWS {

// The grown-up signed in during this run, for the clients that act in their name: the object store
// reaches their children's recordings only so. Empty for a guest.
struct SignedInUser {
    std::string idToken;

    static SignedInUser& Current() { return PerRun<SignedInUser>(); }
};

}  // namespace Kuvo::AWS
