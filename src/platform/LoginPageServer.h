#pragma once

#include <string>

// Lets the browser reach the stand-in's login page, on loopback, for as long as it lives.
class LoginPageServer {
public:
    virtual ~LoginPageServer() = default;

    // Takes the place of CloudSettings::authBaseUrl in the address that the browser opens.
    virtual std::string BaseUrl() const = 0;
};
