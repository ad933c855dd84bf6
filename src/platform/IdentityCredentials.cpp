/*
 * Turns an identity pool id into short-lived keys, for a signed-in user or for a guest kept in a
 * file. GetCredentials answers from memory until renewAt; after that it makes sure there is an
 * identity id and trades it for new keys. A guest's id passes through the file: RegisterGuest
 * writes it, and FetchIdentityId reads it back. If the pool no longer knows a guest, its id is
 * dropped and a new one is requested, once per call.
 */
#include "platform/IdentityCredentials.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/JsonService.h"
#include "platform/Platform.h"

namespace {

constexpr double RENEW_EARLY_SECONDS = 300;

// Callers that ask at the same time share one request, or the device would become two guests.
struct GuestRequests {
    std::map<std::filesystem::path, Task<>> byFile;
};

Task<HttpResponse> Call(const std::string& action, Json request, const std::string& idToken) {
    const CloudSettings& cloud = Platform::Current().cloud;
    const std::string provider =
        fmt::format("cognito-idp.{}.amazonaws.com/{}", cloud.region, cloud.userPoolId);
    // The token is filed under the name of the user pool that issued it. Without a token the
    // request carries no "Logins" and is a guest's.
    if (!idToken.empty()) request["Logins"][provider] = idToken;
    return JsonService::Send(cloud.identityPoolUrl, "AWSCognitoIdentityService." + action, request);
}

Task<HttpResponse> RequestIdentity(const std::string& identityPoolId, const std::string& idToken) {
    return Call("GetId", {{"IdentityPoolId", identityPoolId}}, idToken);
}

Task<> RegisterGuest(std::string identityPoolId, std::filesystem::path file) {
    // Callers that share this request learn of a failure from the file, which then still yields no
    // id, so the error is only logged here. The parameters are taken by value because the task can
    // outlive the call that started it.
    try {
        const Json reply = JsonService::Read(co_await RequestIdentity(identityPoolId, {}));
        Files::WriteAtomically(file, TextAt(reply, "IdentityId"), Files::Access::OwnerOnly);
    } catch (const std::exception& error) {
        Log::Error("IdentityCredentials: No guest identity was issued. {}", error.what());
    }
}

// An identity id is some fifty characters.
constexpr std::uintmax_t LARGEST_GUEST_FILE = 4096;

// The stored guest identity; empty when there is none. The log never holds it.
std::string ReadGuest(const std::filesystem::path& file) {
    try {
        return Files::Read(file, LARGEST_GUEST_FILE).value_or("");
    } catch (const Files::TooLarge&) {
        Log::Error("IdentityCredentials: The stored guest identity is too large and was set aside.");
        Files::SetAside(file);
        return "";
    }
}

}  // namespace

IdentityCredentials::IdentityCredentials(std::string identityPoolId, std::string idToken)
    : identityPoolId(std::move(identityPoolId)), idToken(std::move(idToken)) {}

Task<std::string> IdentityCredentials::GetIdentityId() {
    try {
        co_await GetCredentials();  // Finds out whether the pool still knows a stored guest.
    } catch (const CloudError&) {
        // An id that is already known stays valid as an answer when only the keys could not be
        // fetched.
        if (identityId.empty()) throw;
    }
    co_return identityId;
}

Task<CloudCredentials> IdentityCredentials::GetCredentials() {
    if (DateTime::SystemNow() < renewAt) co_return credentials;
    if (identityId.empty()) co_await FetchIdentityId();
    try {
        co_await FetchCredentials();
        co_return credentials;
    } catch (const CloudError& error) {
        const bool isUnknown =
            error.kind == "ResourceNotFoundException" || error.kind == "ValidationException";
        // Only a guest can be replaced by a new one; a signed-in user's failure goes to the
        // caller.
        if (!isUnknown || !idToken.empty()) throw;
    }
    // The file is removed only if it still holds the rejected id, as another object may have
    // stored a newer guest there. Clearing identityId keeps GetIdentityId from answering with the
    // rejected one.
    if (ReadGuest(GuestFile()) == std::exchange(identityId, {})) std::filesystem::remove(GuestFile());
    co_await FetchIdentityId();
    co_await FetchCredentials();
    co_return credentials;
}

Task<> IdentityCredentials::FetchIdentityId() {
    if (!idToken.empty()) {
        identityId =
            TextAt(JsonService::Read(co_await RequestIdentity(identityPoolId, idToken)), "IdentityId");
        co_return;
    }
    const auto file = GuestFile();
    if (ReadGuest(file).empty()) {
        auto& requests = PerRun<GuestRequests>().byFile;
        // Finished requests are dropped so that a failed one can be tried again.
        std::erase_if(requests, [](const auto& entry) { return entry.second.IsDone(); });
        if (!requests.contains(file)) requests.emplace(file, RegisterGuest(identityPoolId, file));
        // Waits on its own Task object, since another caller may erase the entry from the map in
        // the meantime.
        co_await Task(requests.at(file));
    }
    identityId = ReadGuest(file);
    if (identityId.empty()) throw CloudError("NoIdentityIssued", 0);
}

Task<> IdentityCredentials::FetchCredentials() {
    Json reply =
        JsonService::Read(co_await Call("GetCredentialsForIdentity", {{"IdentityId", identityId}}, idToken));
    Json& issued = reply["Credentials"];
    // The object check must come first: looking up a key in a text or a number would throw the
    // library's own error.
    if (!issued.is_object() || !issued["Expiration"].is_number())
        throw CloudError("NoCredentialsIssued", 200);
    credentials = {TextAt(issued, "AccessKeyId"), TextAt(issued, "SecretKey"),
                   TextAt(issued, "SessionToken")};
    const double secondsLeft = issued["Expiration"].get<double>() - DateTime::SystemNow().SecondsSince({});
    // With 3600 seconds left, renewal is due in 3300. With fewer than 300 left, renewAt is already
    // past and the next call fetches again. The clamp bounds what an odd reply or a wrong clock
    // can cause to one day.
    renewAt = DateTime::SystemNow().Plus(std::clamp(secondsLeft, 0.0, 86400.0) - RENEW_EARLY_SECONDS);
}

std::filesystem::path IdentityCredentials::GuestFile() const {
    const Platform& platform = Platform::Current();
    // The hash covers the service address and the pool id, so each pairing has a guest file of its
    // own, named with 12 hex digits.
    const std::string pool = Crypto::Sha256Hex(platform.cloud.identityPoolUrl + " " + identityPoolId);
    return platform.dataFolder / fmt::format("guest-{}.id", pool.substr(0, 12));
}
