/*
 * Reads the JSON body and the operation's name out of a request, and builds the replies that
 * services return.
 */
#include "localcloud/Call.h"

namespace StandIn {

Json Call::Body() const {
    Json body = TryParseJson(request.body);
    if (!body.is_object()) throw Refusal{400, "SerializationException"};
    return body;
}

std::string Call::Action() const {
    const std::string target = Header("X-Amz-Target");
    // "A.GetId" gives "GetId". Without a dot, find returns npos, adding 1 wraps it to 0, and the
    // whole text is returned.
    return target.substr(target.find('.') + 1);
}

HttpResponse Reply(int status, std::string contentType, std::string body) {
    return {.status = status, .headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

HttpResponse JsonReply(const Json& body, int status) {
    return Reply(status, "application/json", JsonText(body));
}

}  // namespace StandIn
