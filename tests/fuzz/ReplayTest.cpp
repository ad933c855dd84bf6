// What the fuzzer found, and the seeds it starts from, read again by every build: each file of
// tests/fuzz/corpus/<reader>/ goes through its reader, under the sanitizers in ./test.
#include <fstream>
#include <sstream>

#include "fuzz/Readers.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusOf(const std::string& reader) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "tests/fuzz/corpus" /
           reader;
}

std::string Bytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(Readers, EveryOneReadsItsCorpusWithoutHarm) {
    for (const Readers::Reader& reader : Readers::All()) {
        const fs::path corpus = CorpusOf(reader.name);
        ASSERT_TRUE(fs::is_directory(corpus)) << "no corpus for " << reader.name;
        int files = 0;
        for (const auto& entry : fs::directory_iterator(corpus)) {
            SCOPED_TRACE(entry.path().string());
            Readers::Read(reader, Bytes(entry.path()));
            ++files;
        }
        EXPECT_GT(files, 0) << reader.name;
    }
}

}  // namespace
