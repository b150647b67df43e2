// Data that the help compiler passes between reading the source and writing the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvex::helpc {

// One error found in the help source, reported as "file:line: message".
struct THelpDiagnostic {
    std::string fileName;
    int line = 0;
    std::string message;

    std::string text() const;
};

// A topic name from a `.topic` heading with the help context number it stands for.
struct THelpTopicName {
    std::string name;
    int number = 0;
    std::string fileName;
    int line = 0;
};

// A paragraph as stored in the help file: its text already holds the line ends (13).
struct THelpParagraph {
    bool wrap = false;
    std::string text;
};

// A cross-reference before its target name has been looked up.
struct THelpPendingRef {
    std::string target;
    int offset = 0;  // of the visible text, counted over the topic's concatenated paragraph texts
    int length = 0;
    std::string fileName;
    int line = 0;
};

// A cross-reference as written to the file.
struct THelpCrossRef {
    int topic = 0;
    int offset = 0;
    int length = 0;
};

// A topic as read from the source; one topic may answer to several names and numbers.
struct THelpTopic {
    std::vector<THelpTopicName> names;
    std::vector<THelpParagraph> paragraphs;
    std::vector<THelpPendingRef> refs;
    std::string fileName;
    int line = 0;
};

// A topic ready to be written.
struct THelpTopicRecord {
    std::vector<int> numbers;
    std::vector<THelpParagraph> paragraphs;
    std::vector<THelpCrossRef> refs;
};

// Limits of the file format: numbers and offsets are 16-bit signed, lengths one byte.
constexpr int maxTopicNumber = 32767;
constexpr int maxTopicTextSize = 32767;
constexpr int maxRefTextLength = 255;

}  // namespace talvex::helpc
