// THelpTopic: one page of help. Its text is a list of paragraphs (wrapped at
// the viewer's width, or shown line by line as written) and its cross
// references point by text offset into the paragraphs joined together.
#pragma once
#include "tv/base/object.h"
#include "tv/base/point.h"
#include "tv/stream/streamable.h"

#include <string>
#include <string_view>
#include <vector>

// Byte 13 ends a line inside a paragraph's text.
const char helpLineEnd = '\r';

struct TParagraph {
    std::string text; // lines, each ended by helpLineEnd
    bool wrap = false;
};

struct TCrossRef {
    int ref = 0;       // topic number the reference leads to
    int offset = 0;    // index of the first byte in the joined paragraph texts
    uchar length = 0;  // bytes of visible text
};

// A line of the laid-out topic: a part of the joined paragraph texts.
struct THelpLine {
    int offset = 0;
    int length = 0;
};

class THelpTopic : public TObject, public TStreamable {
public:
    THelpTopic() = default;

    void addParagraph(std::string_view text, bool wrap);
    void addCrossRef(TCrossRef ref);
    const std::vector<TParagraph>& paragraphs() const { return paras; }
    const std::vector<TCrossRef>& crossRefs() const { return refs; }
    // All paragraph texts joined, the string cross-reference offsets index.
    const std::string& text() const { return joined; }

    // Streams (type 10000): paragraph count, each paragraph (size, wrap,
    // text), reference count, each reference (topic, offset, length).
    void store(TStream& s) const override;
    // Damaged data (negative counts, a reference outside the text, a short
    // record) leaves the stream's status not stOk.
    static THelpTopic* load(TStream& s);

    // --- layout at a width (cached until the width changes) ---
    void setWidth(int aWidth);
    int getWidth() const { return width; }
    int numLines(int aWidth);
    int numLines();
    std::string getLine(int line, int aWidth);
    std::string getLine(int line);
    // Where the laid-out line sits in text(); an empty line past the end.
    THelpLine lineAt(int line);
    // Length of the longest laid-out line (non-wrapped lines may exceed the width).
    int longestLine();

    // Cross references, 0-based, at the current width. loc is (column, line)
    // of the reference's first byte; a reference cut by wrapping goes on at the
    // start of the next line.
    int getNumCrossRefs() const { return static_cast<int>(refs.size()); }
    void getCrossRef(int i, TPoint& loc, uchar& length, int& ref);
    // The reference covering the cell (column, line), or -1.
    int crossRefAt(TPoint pos);

private:
    void layout();
    void wrapSegment(int start, int end);

    std::vector<TParagraph> paras;
    std::vector<TCrossRef> refs;
    std::string joined;
    int width = 0;
    bool laidOut = false;
    std::vector<THelpLine> lines;
};
