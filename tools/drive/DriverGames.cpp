#include "drive/Driver.h"

std::vector<GameSettings*> Driver::Games() const {
    return {};
}

void Driver::Open(const std::string&) {}
