/*
 * Turns object operations into signed HTTP requests on one bucket. Each call builds its address
 * and passes through Send, which gets credentials, signs, sends, and turns a failed response into
 * a CloudError, so callers see successful responses only.
 */
#include "platform/ObjectStore.h"

#include "platform/Platform.h"
#include "platform/Xml.h"

ObjectStore::ObjectStore(std::string bucket, std::string identityPoolId, std::string region,
                         std::string idToken)
    : bucketUrl(Platform::Current().cloud.objectStoreUrl + "/" + Url::Encode(bucket)),
      region(std::move(region)),
      identity(std::move(identityPoolId), std::move(idToken)) {}

Task<HttpResponse> ObjectStore::Put(std::string key, std::string content, std::string contentType) {
    return Send({.method = "PUT",
                 .url = UrlOf(key),
                 .headers = {{"Content-Type", std::move(contentType)}},
                 .body = std::move(content)});
}

// Fetches one page. To read a whole listing, pass each page's token to the next call with the same
// prefix, until a page comes back without one.
Task<ObjectStore::Page> ObjectStore::List(std::string prefix, std::string continuationToken) {
    Fields query{{"list-type", "2"}, {"prefix", prefix}};
    if (!continuationToken.empty()) query.emplace_back("continuation-token", continuationToken);
    const std::string listing = (co_await Send({.url = bucketUrl + "?" + Url::EncodeForm(query)})).body;
    // A body cut off on the way would otherwise pass for a shorter listing, and without its token
    // for the last page.
    if (listing.find("</ListBucketResult>") == listing.npos) throw CloudError("UnreadableListing", 200);
    co_return Page{Xml::Texts(listing, "Key"), Xml::Text(listing, "NextContinuationToken")};
}

Task<HttpResponse> ObjectStore::Send(HttpRequest request) {
    // Signing comes last before sending, because a later change to a signed part would make the
    // signature wrong.
    SignatureV4{co_await identity.GetCredentials(), region}.Sign(request);
    HttpResponse response = co_await Platform::Current().http.Send(std::move(request));
    if (response.Succeeded()) co_return response;
    const std::string code = Xml::Text(response.body, "Code");
    throw CloudError(code.empty() ? response.Error() : code, response.status);
}

std::string ObjectStore::UrlOf(const std::string& key) const {
    // Without a key the address would name the bucket itself, so a Delete would be aimed at the
    // bucket.
    if (key.empty()) throw std::invalid_argument("An object needs a key");
    return bucketUrl + "/" + Url::EncodePath(key);
}
