// The fuzzer of one reader, named by KUVO_FUZZ_READER: `KUVO_FUZZ_READER=catalogue build/fuzz/kuvo-fuzz corpus/`.
#include <cstdio>
#include <cstdlib>

#include "fuzz/Readers.h"

namespace {

// The search runs once, on the first input, and later inputs reuse the reference. An unset
// variable matches nothing, so it too ends in the list of names and exit code 2.
const Readers::Reader& Chosen() {
    static const Readers::Reader& chosen = []() -> const Readers::Reader& {
        const char* name = std::getenv("KUVO_FUZZ_READER");
        for (const Readers::Reader& reader : Readers::All()) {
            if (name && reader.name == name) return reader;
        }
        std::fprintf(stderr, "KUVO_FUZZ_READER names none of the readers:");
        for (const Readers::Reader& reader : Readers::All()) std::fprintf(stderr, " %s", reader.name.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }();
    return chosen;
}

}  // namespace

// libFuzzer calls this for each input, possibly an empty one. Returning 0 lets it keep the input
// in its corpus, even if the reader refused it.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Readers::Read(Chosen(), {reinterpret_cast<const char*>(data), size});
    return 0;
}
