// The parsed form of a picture string (the Paradox picture language):
//   #  a digit            ?  a letter           &  a letter, upper-cased
//   !  any character, upper-cased               @  any character
//   *  repetition: *n X repeats X n times, * X any number of times
//   {} grouping   []  optional part   ,  alternatives   ;  takes the next character literally
// Every other character stands for itself (matched ignoring case).
#pragma once
#include <string_view>
#include <vector>

#include "tv/base/types.h"

enum class TPicOp : uchar {
    Digit, Letter, LetterUp, AnyUp, Any, Literal, // one character each
    Seq,      // kids in order
    Alt,      // one of the kids (each a Seq)
    Optional, // kid 0 or nothing
    Repeat    // kid 0, `count` times (-1: any number of times)
};

struct TPicNode {
    TPicOp op = TPicOp::Seq;
    char ch = 0;    // Literal: the character
    int count = -1; // Repeat
    std::vector<int> kids;
};

// A node's kids always have smaller indices than the node; root is the last.
struct TPicTree {
    std::vector<TPicNode> nodes;
    int root = -1;
};

// Groups, repetitions and optional parts nested deeper than this are refused.
constexpr int maxPictureNesting = 64;
// Repetition counts above this are read as this (no input is that long).
constexpr int maxPictureCount = 100000;

// Parses pic. False on a syntax error: an unbalanced { } or [ ], a ";" at the
// end, a "*" with nothing to repeat, or nesting deeper than maxPictureNesting.
bool parsePicture(std::string_view pic, TPicTree& tree);
