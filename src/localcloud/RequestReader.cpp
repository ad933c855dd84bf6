/*
 * Finds where an HTTP request ends while its bytes are still arriving. Add appends to one buffer
 * and resumes at the stage reached: the head, then a body measured by length or by chunks. Each
 * stage keeps its position in offsets, so a request may be split at any byte. Whole and Refused
 * are final: later calls to Add ignore their bytes, and Take is for a whole request only.
 */
#include "localcloud/RequestReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/Encoding.h"

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr size_t LONGEST_CHUNK_LINE = 1024;
constexpr int BAD_REQUEST = 400, TOO_LARGE = 413, NOT_IMPLEMENTED = 501;

// The views point into the reader's buffer, so they must be used before more bytes are appended.
struct Framing {
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> transferCodings;
    bool isMalformed = false;
};

// The headers that say where the body ends; the request line is skipped.
Framing FramingOf(std::string_view head) {
    Framing framing;
    head.remove_prefix(std::min(head.size(), head.find(LINE_END) + LINE_END.size()));
    while (!head.empty()) {
        const size_t lineEnd = head.find(LINE_END);
        const std::string_view line = head.substr(0, lineEnd);
        head.remove_prefix(std::min(head.size(), lineEnd + LINE_END.size()));
        const size_t colon = line.find(':');
        // A folded line or one without a name would be read apart by the server behind.
        if (colon == 0 || colon == line.npos || line.front() == ' ' || line.front() == '\t') {
            framing.isMalformed = true;
            continue;
        }
        const std::string name = Encoding::AsciiLower(line.substr(0, colon));
        const std::string_view value = Encoding::Trim(line.substr(colon + 1));
        if (name == "content-length") framing.lengths.push_back(value);
        if (name == "transfer-encoding") framing.transferCodings.push_back(value);
    }
    return framing;
}

// The whole text must be the number: an empty text, "+5", "5, 5", "0x10" and a value too large for
// size_t all give nothing.
std::optional<size_t> ReadNumber(std::string_view text, int base) {
    size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

RequestReader::State RequestReader::Add(std::string_view received) {
    if (state != State::Reading) return state;
    bytes.append(received);
    if (headEnd == std::string::npos) return ReadHead();
    return isChunked ? ReadChunks() : ReadLengths();
}

std::string RequestReader::Take() {
    // Before the state is Whole, end is 0 or lies beyond the bytes gathered, and resizing would
    // empty or pad the request.
    bytes.resize(end);
    return std::move(bytes);
}

// Counts the lines that have ended since the last look, up to the empty one that ends the head.
RequestReader::State RequestReader::ReadHead() {
    // The search resumes at the start of the unfinished line, so a line end split between two
    // calls is still found. An empty line in first place counts as a line and does not end the
    // head.
    for (size_t at; (at = bytes.find(LINE_END, scanned)) != std::string::npos;
         scanned = at + LINE_END.size()) {
        if (at == scanned && lines > 0) {
            headEnd = at + LINE_END.size();
            break;
        }
        if (++lines > limits.headerLines + 1) return Refuse(BAD_REQUEST);  // With the request line.
    }
    // While the end is missing, everything gathered counts as head, which bounds a head that never
    // ends.
    const size_t headBytes = headEnd == std::string::npos ? bytes.size() : headEnd;
    if (headBytes > limits.headBytes) return Refuse(BAD_REQUEST);
    return headEnd == std::string::npos ? state : ReadLengths();
}

// Also decides the framing, once the head is whole.
RequestReader::State RequestReader::ReadLengths() {
    // Zero means that the framing is undecided; afterwards end is at least headEnd, even without a
    // body.
    if (end == 0) {
        // Drops the empty line but keeps the end of the last header line, so FramingOf finds an
        // end for each line.
        const Framing framing = FramingOf(std::string_view(bytes).substr(0, headEnd - 2));
        if (framing.isMalformed) return Refuse(BAD_REQUEST);
        if (!framing.transferCodings.empty()) {
            const bool isChunkedAlone = framing.transferCodings.size() == 1 &&
                                        Encoding::AsciiLower(framing.transferCodings[0]) == "chunked";
            // With both framings present, the server behind might pick the other one and see a
            // different end.
            if (!framing.lengths.empty()) return Refuse(BAD_REQUEST);
            if (!isChunkedAlone) return Refuse(NOT_IMPLEMENTED);
            isChunked = true;
            chunkAt = headEnd;
            return ReadChunks();
        }
        std::optional<size_t> length;
        for (const std::string_view text : framing.lengths) {
            const auto number = ReadNumber(text, 10);
            // Repeated lengths pass when they agree: 5 and 5 is read as 5, while 5 and 6 is
            // refused.
            if (!number || (length && number != length)) return Refuse(BAD_REQUEST);
            length = number;
        }
        // A missing length compares as less than any number, so it passes and means no body.
        if (length > limits.bodyBytes) return Refuse(TOO_LARGE);
        end = headEnd + length.value_or(0);
    }
    if (bytes.size() < end) return state;
    return state = State::Whole;
}

// chunkAt moves only past complete chunks, so each call reads the size line of the unfinished one
// again. With "4", a line end, "Wiki" and a line end from offset 0, the data ends at 7 and the
// next size line begins at 9.
RequestReader::State RequestReader::ReadChunks() {
    while (true) {
        const size_t lineEnd = bytes.find(LINE_END, chunkAt);
        if (lineEnd == std::string::npos) {
            return bytes.size() - chunkAt > LONGEST_CHUNK_LINE ? Refuse(BAD_REQUEST) : state;
        }
        const std::string_view line = std::string_view(bytes).substr(chunkAt, lineEnd - chunkAt);
        // Anything after a semicolon is a chunk extension and is ignored: "1a;x=y" is 26 bytes.
        const auto size = ReadNumber(Encoding::Trim(line.substr(0, line.find(';'))), 16);
        if (!size) return Refuse(BAD_REQUEST);
        // bodyBytes never exceeds the limit, so the subtraction cannot wrap, whereas adding a huge
        // size could. The size is refused before its data arrives.
        if (*size > limits.bodyBytes - bodyBytes) return Refuse(TOO_LARGE);
        if (*size == 0) break;
        const size_t dataEnd = lineEnd + LINE_END.size() + *size;
        if (bytes.size() < dataEnd + LINE_END.size()) return state;
        if (bytes.compare(dataEnd, LINE_END.size(), LINE_END) != 0) return Refuse(BAD_REQUEST);
        bodyBytes += *size;
        chunkAt = dataEnd + LINE_END.size();
    }
    // The last chunk, then trailer lines up to an empty one.
    const size_t trailers = bytes.find(LINE_END, chunkAt) + LINE_END.size();
    if (bytes.compare(trailers, LINE_END.size(), LINE_END) == 0) {
        end = trailers + LINE_END.size();
        return state = State::Whole;
    }
    const size_t trailersEnd = bytes.find(HEAD_END, trailers - LINE_END.size());
    if (trailersEnd == std::string::npos) {
        // Trailers get the same bound as the head, so they cannot grow without end.
        return bytes.size() - trailers > limits.headBytes ? Refuse(BAD_REQUEST) : state;
    }
    end = trailersEnd + HEAD_END.size();
    return state = State::Whole;
}

RequestReader::State RequestReader::Refuse(int status) {
    refusal = status;
    return state = State::Refused;
}
