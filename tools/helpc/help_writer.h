// Lays out a help file from finished topics.
#pragma once

#include "help_model.h"

#include <cstdint>
#include <vector>

namespace talvex::helpc {

// Stream type numbers of a help topic and of the help index.
constexpr std::uint16_t helpTopicType = 10000;
constexpr std::uint16_t helpIndexType = 10001;

// Writes "FBHF", the file size minus 8, the index position, each topic (in the
// given order) with its type number, then the index: one entry for every
// context number from 0 to the highest, holding the file position of the
// topic's type number, or 0 when no topic has that number.
//
// Paragraph texts end each line with byte 13 (every paragraph ends with one;
// extra ones are empty lines). A cross-reference offset is the 0-based index
// of its visible text in the topic's paragraph texts joined in order, line
// ends included; the length is that text's byte count.
std::vector<std::uint8_t> writeHelpFile(const std::vector<THelpTopicRecord>& topics);

}  // namespace talvex::helpc
