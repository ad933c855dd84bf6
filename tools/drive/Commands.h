#pragma once

#include <string>

class Driver;

// Carries out one line of the kuvo-drive protocol and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);
