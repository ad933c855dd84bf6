/*
 * Adds Signature Version 4 headers to requests for one configured bucket. Sign leaves a request as
 * it was unless the settings are complete, the URL parses, and it leads to the content URL's
 * origin and the bucket.
 */
#include "localization/packs/BucketSigner.h"

#include "platform/Config.h"
#include "platform/Crypto.h"
#include "platform/SignatureV4.h"

namespace Kuvo::Localization::AWS {

// contentUrl must parse even when no bucket is configured, because value() throws otherwise.
BucketSigner::BucketSigner(const Config& config, std::string_view contentUrl, std::string defaultRegion)
    : accessKey(config.Get("content.accessKey")),
      secretKey(config.Get("content.secretKey")),
      bucketName(config.Get("content.bucket")),
      region(config.Get("content.region", defaultRegion)),
      origin(Url::Parse(contentUrl).value().Origin()) {}

// A store names the bucket either in its host or as the first element of the path.
bool BucketSigner::IsOurBucket(const Url& url) const {
    // The dot and the slashes make the name match whole: for a bucket "media", the path "/media/a"
    // fits and "/media2/a" does not.
    return url.Origin() == origin &&
           (url.host.starts_with(bucketName + ".") || url.path.starts_with("/" + bucketName + "/"));
}

void BucketSigner::Sign(HttpRequest& request) const {
    const std::optional<Url> url = Url::Parse(request.url);
    if (!IsConfigured() || !url || !IsOurBucket(*url)) return;
    const Fields headers{{"X-Amz-Content-SHA256", Crypto::Sha256Hex("")},
                         {"content-type", "text/plain"},
                         {"X-Amz-Date", DateTime::SystemNow().FormatUtc("%Y%m%dT%H%M%SZ")}};
    // The signature is made over a copy that also has Host, which is not added to the request
    // here. The other headers must go out just as they were signed, so both take them from one
    // list.
    HttpRequest signedPart{request.method, request.url, headers};
    signedPart.headers.emplace_back("Host", url->Authority());
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    request.headers.emplace_back("Authorization",
                                 SignatureV4{{accessKey, secretKey}, region}.Authorization(signedPart));
}

}  // namespace Kuvo::Localization::AWS
