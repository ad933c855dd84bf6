#pragma once

#include <vector>

#include "platform/IdentityCredentials.h"

// The client of one bucket of the configured object store, signing as the signed-in user whose id token
// it is given, else as the device's guest. A call that the store refuses or never gets throws CloudError;
// an empty key throws std::invalid_argument.
class ObjectStore : public Tracked {
public:
    struct Page {
        std::vector<std::string> keys;
        std::string continuationToken;  // Empty on the last page.
    };

    ObjectStore(std::string bucket, std::string identityPoolId, std::string region, std::string idToken = {});

    Task<HttpResponse> Put(std::string key, std::string content, std::string contentType);
    Task<HttpResponse> Get(std::string key) { return Send({.method = "GET", .url = UrlOf(key)}); }
    Task<HttpResponse> Head(std::string key) { return Send({.method = "HEAD", .url = UrlOf(key)}); }
    Task<HttpResponse> Delete(std::string key) { return Send({.method = "DELETE", .url = UrlOf(key)}); }
    Task<Page> List(std::string prefix, std::string continuationToken = {});

private:
    Task<HttpResponse> Send(HttpRequest request);
    std::string UrlOf(const std::string& key) const;

    std::string bucketUrl;
    std::string region;
    IdentityCredentials identity;
};
