#pragma once

#include "platform/DateTime.h"
#include "platform/HttpMessage.h"

struct CloudCredentials {
    std::string accessKey;
    std::string secretKey;
    std::string sessionToken;  // empty for a long-lived key
};

// Signs requests by AWS Signature Version 4, in its Authorization-header form.
struct SignatureV4 {
    CloudCredentials credentials;
    std::string region;
    std::string service = "s3";

    // Adds "x-amz-content-sha256", "X-Amz-Date", "Host", the session token if there is one, and
    // "Authorization", which covers every header. Throws std::invalid_argument for a bad URL.
    void Sign(HttpRequest& request, DateTime now = DateTime::SystemNow()) const;

    // The "Authorization" value of a request that holds exactly the headers to be signed.
    std::string Authorization(const HttpRequest& request) const;
};
