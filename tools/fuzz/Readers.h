#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every reader of what comes from outside or from the disc, each as a function of the bytes alone, for the
// fuzzer and for the tests that replay what it found. A reader may turn the bytes down by throwing; it must
// never crash, hang or misbehave.
namespace Readers {

struct Reader {
    std::string name;
    std::function<void(std::string_view bytes)> read;
};

const std::vector<Reader>& All();
// Calls the reader, and takes a refusal, which is any exception, as an answer.
void Read(const Reader& reader, std::string_view bytes);

}  // namespace Readers
