// A small reader of compiled help files, written from the file layout, so that
// tests can look at topics, paragraphs and references instead of raw bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace helpc_test {

struct TReadParagraph {
    bool wrap;
    std::string text;
    bool operator==(const TReadParagraph&) const = default;
};

struct TReadRef {
    int topic;
    int offset;
    int length;
    bool operator==(const TReadRef&) const = default;
};

struct TReadTopic {
    std::vector<TReadParagraph> paragraphs;
    std::vector<TReadRef> refs;
    std::string text() const;  // all paragraph texts concatenated
};

struct THelpFileImage {
    std::vector<std::uint32_t> index;          // file position per context number
    std::map<std::uint32_t, TReadTopic> topics;  // by file position
    std::string error;                         // empty when the file is well formed

    const TReadTopic* topic(int context) const;
};

// Checks the header, the index and every topic the index points at.
THelpFileImage readHelpFile(const std::vector<std::uint8_t>& bytes);

}  // namespace helpc_test
