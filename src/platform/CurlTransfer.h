#pragma once

#include <stop_token>

#include "platform/HttpMessage.h"

// One blocking exchange over the network, with certificates verified. A silent server is given up on.
HttpResponse CurlTransfer(const HttpRequest& request, std::stop_token stop);
