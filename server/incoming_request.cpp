/*
 * Gathers one request from bytes that arrive in pieces of any size, and rewrites it for the
 * library that reads it next. Add appends to `received` and runs ReadHead until the head's end is
 * found, then judges the body by its declared length or through ReadChunks. Both keep their place
 * in members, so a call may stop at any byte and the next goes on from there. Take is for a
 * request that Add has reported whole, and works once, as it moves the head out.
 */
#include "server/incoming_request.h"

#include <limits>
#include <optional>

#include "base/text.h"

namespace kvr::server {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// Longer than any chunk size with its extensions that a client sends.
constexpr std::size_t MaxChunkLineBytes = 1024;

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Past this point a character other than a blank exists, so the search from the back cannot
    // fail.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A number in the given base, digits only: no sign, no blanks. Nothing when it is not one, or
// beyond what 64 bits hold.
std::optional<std::uint64_t> ParseDigits(std::string_view text, int base) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Tested before multiplying, as the product itself could wrap. In base 10,
        // 1844674407370955161 may still take a 5, which gives the largest 64-bit value, but not a
        // 6.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

}  // namespace

IncomingRequest::Progress IncomingRequest::Add(std::string_view bytes) {
    if (progress != Progress::Partial) return progress;
    received.append(bytes);
    if (received.size() > limits.requestBytes) return Refuse(HttpStatus::TooLarge);
    if (bodyStart == 0) {
        progress = ReadHead();
        // Partial has two meanings here: with `bodyStart` still 0 the head is incomplete;
        // otherwise it is complete, and body bytes that came in the same call are judged below.
        if (progress != Progress::Partial || bodyStart == 0) return progress;
    }
    if (chunked) return progress = ReadChunks();
    return progress =
               received.size() - bodyStart >= declaredLength ? Progress::Whole : Progress::Partial;
}

IncomingRequest::Progress IncomingRequest::Refuse(HttpStatus status) {
    refusal = status;
    return progress = Progress::Refused;
}

IncomingRequest::Progress IncomingRequest::ReadHead() {
    // From where the last look ended, so that a head sent a byte at a time costs no more than one
    // sent at once.
    const std::size_t end = received.find("\r\n\r\n", headSearched);
    if (end == std::string::npos) {
        // Up to three bytes of the four-byte end may already be here. With 20 bytes ending in
        // "\r\n\r", the next search starts at 17 and finds the end once "\n" arrives.
        headSearched = received.size() < 3 ? 0 : received.size() - 3;
        return received.size() > limits.headBytes ? Refuse(HttpStatus::TooLarge)
                                                  : Progress::Partial;
    }
    // Counts the head with its last line's end but without the blank line. It is needed besides
    // the test above, since a long head may arrive complete in one call.
    if (end + 2 > limits.headBytes) return Refuse(HttpStatus::TooLarge);
    bodyStart = end + 4;

    std::optional<std::uint64_t> length;
    bool encoded = false;
    std::size_t start = 0;
    for (std::size_t lineEnd = 0; start < end + 2; start = lineEnd + LineEnd.size()) {
        lineEnd = received.find(LineEnd, start);
        const std::string_view line(received.data() + start, lineEnd - start);
        const std::size_t colon = line.find(':');
        // The first line is the request line: its empty name takes it to `head` unchanged even if
        // its target holds a colon.
        const std::string name = start == 0 || colon == std::string_view::npos
                                     ? std::string()
                                     : ToLower(line.substr(0, colon));
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (name == "content-length") {
            const std::optional<std::uint64_t> declared = ParseDigits(value, 10);
            // Repeated lengths pass if their values agree: 5 and 05 do, 5 and 6 are refused.
            if (!declared || (length && *length != *declared))
                return Refuse(HttpStatus::BadRequest);
            length = declared;
        } else if (name == "transfer-encoding") {
            // Only a chunked body tells where it ends.
            if (encoded || !EqualsIgnoreCase(value, "chunked")) {
                return Refuse(HttpStatus::BadRequest);
            }
            encoded = true;
        } else if (name == "expect") {
            expectsContinue = EqualsIgnoreCase(value, "100-continue");
        }
        // The expectation is met before, and the body is handed on with its length.
        if (name != "expect" && name != "transfer-encoding" && name != "content-length") {
            head.append(line).append(LineEnd);
        }
    }
    chunked = encoded;
    position = bodyStart;
    // If a length was declared too, the chunks decide and it is dropped. The Content-Length handed
    // on is written by ReadChunks, once the body's size is known.
    if (chunked) return Progress::Partial;
    declaredLength = length.value_or(0);
    if (declaredLength > limits.bodyBytes) return Refuse(HttpStatus::TooLarge);
    if (length)
        head.append("Content-Length: ").append(std::to_string(declaredLength)).append(LineEnd);
    return Progress::Partial;
}

// Each round handles one element and moves `position` past it; Partial leaves the state for the
// next call. For "4;x=1\r\nabcd\r\n0\r\n\r\n" the states run Size, Data, DataEnd, Size, Trailer,
// and the body is "abcd".
IncomingRequest::Progress IncomingRequest::ReadChunks() {
    while (true) {
        if (chunkState == Chunked::Data) {
            const std::size_t taken = std::min(chunkLeft, received.size() - position);
            body.append(received, position, taken);
            position += taken;
            chunkLeft -= taken;
            if (chunkLeft > 0) return Progress::Partial;
            chunkState = Chunked::DataEnd;
            continue;
        }
        if (chunkState == Chunked::DataEnd) {
            const std::string_view end = std::string_view(received).substr(position, 2);
            // `end` may hold zero, one or two bytes. Nothing or a lone "\r" is a beginning of the
            // line end and waits for more; anything else is refused at once.
            if (!LineEnd.starts_with(end)) return Refuse(HttpStatus::BadRequest);
            if (end.size() < LineEnd.size()) return Progress::Partial;
            position += LineEnd.size();
            chunkState = Chunked::Size;
            continue;
        }
        const std::size_t lineEnd = received.find(LineEnd, position);
        if (lineEnd == std::string::npos) {
            return received.size() - position > MaxChunkLineBytes ? Refuse(HttpStatus::BadRequest)
                                                                  : Progress::Partial;
        }
        const std::string_view line(received.data() + position, lineEnd - position);
        position = lineEnd + LineEnd.size();
        if (chunkState == Chunked::Trailer) {
            // Its fields are of no use here, and are not handed on.
            if (line.empty()) {
                head.append("Content-Length: ").append(std::to_string(body.size())).append(LineEnd);
                return Progress::Whole;
            }
        } else {
            const std::optional<std::uint64_t> size =
                ParseDigits(TrimBlanks(line.substr(0, line.find(';'))), 16);
            if (!size) return Refuse(HttpStatus::BadRequest);
            // Subtracting avoids the wrap that adding a huge size could cause, and cannot go below
            // zero, as each earlier chunk passed this same test. With a limit of 100 and 60 bytes
            // held, "28" (40) passes and "29" (41) does not.
            if (*size > limits.bodyBytes - body.size()) return Refuse(HttpStatus::TooLarge);
            chunkLeft = *size;
            chunkState = chunkLeft == 0 ? Chunked::Trailer : Chunked::Data;
        }
    }
}

std::string IncomingRequest::Take() {
    std::string request = std::move(head);
    request.append(LineEnd);
    if (chunked) {
        request.append(body);
    } else {
        // Bytes that came after the declared length are left out, and go when `received` is
        // cleared.
        request.append(received, bodyStart, declaredLength);
    }
    received.clear();
    body.clear();
    return request;
}

}  // namespace kvr::server
