/*
 * Posts a JSON request for a named target and turns the response into an object or a CloudError.
 */
#include "platform/JsonService.h"

#include "platform/CloudError.h"
#include "platform/Platform.h"

namespace JsonService {

Task<HttpResponse> Send(const std::string& url, const std::string& target, const Json& request) {
    return Platform::Current().http.Send(
        {.method = "POST",
         .url = url + "/",
         .headers = {{"Content-Type", "application/x-amz-json-1.1"}, {"X-Amz-Target", target}},
         .body = JsonText(request)});
}

Json Read(const HttpResponse& response) {
    // An empty body counts as an empty object, so a success without content is no error.
    Json reply = response.body.empty() ? Json::object() : TryParseJson(response.body);
    if (response.Succeeded()) {
        if (!reply.is_object()) throw CloudError("UnreadableReply", response.status);
        return reply;
    }
    const std::string type = TextAt(reply, "__type");  // May begin with "<namespace>#".
    // "a.b#NotFound" gives "NotFound". Without a '#', find returns npos, adding 1 wraps to 0 and
    // the whole text is kept. Without a type, the status or the connection error names the
    // failure.
    throw CloudError(type.empty() ? response.Error() : type.substr(type.find('#') + 1), response.status);
}

}  // namespace JsonService
