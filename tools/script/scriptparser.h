// Inside the reader: walks the lines of a script record by record. The
// envelope and the common lines are in scriptreader.cpp, the records of the
// control kinds in scriptrecords.cpp.
#pragma once
#include "scriptlines.h"
#include "scriptmodel.h"

#include <string>
#include <string_view>
#include <vector>

namespace script {

class TScriptParser {
public:
    explicit TScriptParser(std::string_view text) : lines_(SplitLines(text)) {}

    // Reads the whole script; throws TScriptError at the first fault.
    TScript parse();

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0; // index of the next line to read
    TScript script_;

    // The next line, counted; a script that ends before it is a fault that
    // says what should have come.
    TLineScanner take(const std::string& what);
    bool more() const { return next_ < lines_.size(); }
    std::string_view peekLine() const { return lines_[next_]; }
    int nextLineNumber() const { return static_cast<int>(next_) + 1; }

    // The kind code that starts the next line, or -2 when it starts no record.
    int peekKind() const;

    // A head line: the kind code, the class name in double quotes and the
    // type name. Returns the scanner after the type name.
    TLineScanner head(TRecord& r, TKind kind, const std::string& what);
    // The common lines; Numbers is the line holding the ten numbers (the
    // head line for a list box, which carries them on).
    void common(TRecord& r, TLineScanner numbers, const std::string& what);
    // A record that is nothing but a head and the common lines (scroll bars).
    TRecord plainRecord(TKind kind, const std::string& what);

    void dialog();
    void controls();
    void control(int kind);

    TControl button(TRecord r);
    TControl staticText(TRecord r);
    TControl inputLine(TRecord r);
    TControl inputLong(TRecord r);
    TControl label(TRecord r);
    TControl cluster(TRecord r);
    TControl multiCheckBoxes(TRecord r);
    TControl listBox(TRecord r);
    TControl memo(TRecord r);

    void clusterItems(TClusterData& c, const std::string& what);
    TValidatorRecord validator(const std::string& what);
    std::optional<THistoryRecord> history(const std::string& what);
    // The scroll bars written before their list box or memo: the last
    // records read, taken back out of the controls.
    TRecord ownedScrollBar(const TName& name, const std::string& owner, const char* which);
    // A string constant that may go on over several lines ("..."+).
    std::string textConstant(TLineScanner& s, const std::string& what);
};

// The description of a record in messages: "the push button at line 12".
std::string RecordWords(TKind kind, int line);

} // namespace script
