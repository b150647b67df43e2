// Test support: help files built in memory, and the hand-worked bytes of a
// small one.
#pragma once
#include "tv/base/types.h"
#include "tv/help/helptopic.h"

#include <string>
#include <vector>

struct TopicSpec {
    std::vector<int> numbers; // contexts that show this topic
    std::vector<TParagraph> paragraphs;
    std::vector<TCrossRef> refs;
};

// A help file with the topics in order, written with the stream classes.
std::vector<uchar> buildHelpFile(const std::vector<TopicSpec>& topics);

// The example help file worked out by hand from the format: topic "One"
// (contexts 1 and 2) with paragraphs "See two now.\r\r" (wrapped) and
// " aTwo\r" (not wrapped), references to topic 4 at offsets 4 and 16, both 3
// long; topic "Two" (context 4) with the wrapped paragraph "{x}\r".
extern const std::vector<uchar> exampleHelpFile;
