#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Gathers one HTTP/1.1 request as its bytes arrive, within bounds, and tells when it is whole. A head
// that could be read two ways (two lengths, a length that is no number) is refused, as is a body of
// either framing that grows beyond its bound, before the rest of it is read.
class RequestReader {
public:
    struct Limits {
        size_t headBytes = 16 << 10;
        size_t headerLines = 100;
        size_t bodyBytes = 16 << 20;
    };
    enum class State { Reading, Whole, Refused };

    explicit RequestReader(Limits limits) : limits(limits) {}

    State Add(std::string_view received);
    State Now() const { return state; }
    size_t BytesHeld() const { return bytes.size(); }
    // The status to answer a refused request with.
    int Refusal() const { return refusal; }
    // The whole request, without anything sent after it.
    std::string Take();

private:
    State ReadHead();
    State ReadLengths();
    State ReadChunks();
    State Refuse(int status);

    Limits limits;
    State state = State::Reading;
    int refusal = 0;
    std::string bytes;
    size_t scanned = 0;  // Of the head, for its end and its lines.
    size_t lines = 0;
    size_t headEnd = std::string::npos;
    bool isChunked = false;
    size_t chunkAt = 0;  // Where the next chunk's size line begins.
    size_t bodyBytes = 0;
    size_t end = 0;
};
