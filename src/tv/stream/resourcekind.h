// Locating the resource part of a file and telling its kind.
//
// A file is a chain of 8-byte headers from offset 0: "MZ" + LastPageBytes +
// PageCount (a DOS executable image, skipped by its size), "FB" + 2-byte type +
// 4-byte length (an appended block, skipped), or "FBPR" (the resource header).
// Anything else, or fewer than 8 bytes left, ends the search.
#pragma once

#include <string>

class TStream;

enum {
    rkNone = 0,   // no resource header found
    rkCpp = 1,    // C++ resource file
    rkPascal = 2  // Pascal resource file
};

// Walks the header chain from offset 0. True when a resource header was found;
// base is then its offset, otherwise the offset where the walk stopped. A
// block or image shorter than its 8-byte header ends the search. Reads only inside the stream
// and leaves the position wherever it stopped.
bool findResourceHeader(TStream& s, long& base);

// Kind of the resource file on s: rkNone, rkCpp (the index starts with the
// bytes 0x02 '[') or rkPascal. Leaves the stream at position 0 and its status
// untouched. A header cut before its index position, or an index position
// outside the file, counts as Pascal. A stream already in error
// gives rkNone.
int DetectResourceKind(TStream& s);

// Why resources of one language may not be added to the existing file NAME
// whose contents are on s: not a resource file nor an executable, or a
// resource file of the other language. Empty when they may. Leaves the stream
// at position 0.
std::string resourceTargetProblem(const std::string& name, TStream& s, bool pascal);
