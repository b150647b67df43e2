// Reads help source text (`.topic` headings, paragraphs, {text:Topic} references)
// into topics. Several files can be read one after the other: topic numbers
// continue from one file to the next and names must be unique over all of them.
#pragma once

#include "help_model.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::helpc {

class THelpSourceParser {
public:
    explicit THelpSourceParser(std::vector<THelpDiagnostic>& errors);

    void parse(std::string_view text, std::string_view fileName);
    const std::vector<THelpTopic>& topics() const { return topics_; }

private:
    enum class ParaKind { none, wrapped, unwrapped };

    void error(int line, std::string message);
    void heading(std::string_view rest, int line);
    void addName(std::string_view item, int line);
    void textLine(std::string_view line, int lineNo);
    void blankLine();
    void startParagraph(ParaKind kind);
    void closeParagraph();
    void endTopic();
    void appendVisible(std::string_view line, int lineNo, bool unwrapped);
    void appendChar(char c, bool unwrapped);

    struct Place {
        std::string fileName;
        int line;
        int number;
        std::string name;
    };

    std::vector<THelpDiagnostic>& errors_;
    std::vector<THelpTopic> topics_;
    std::map<std::string, Place> names_;  // by upper-cased name
    std::map<int, Place> numbers_;
    std::string fileName_;
    bool inTopic_ = false;
    bool reportedStrayText_ = false;
    bool haveNumber_ = false;
    int lastNumber_ = 0;
    ParaKind para_ = ParaKind::none;
    int pendingBlanks_ = 0;
    std::size_t paraBase_ = 0;      // topic text before the current paragraph
    std::size_t lineStart_ = 0;     // start of the current output line in the paragraph
};

}  // namespace talvex::helpc
