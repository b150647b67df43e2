/*
 * Turns help sources into topic records ready for the writer. One parser reads all sources in
 * order, so numbering and duplicate checks span files. Each cross-reference target is then looked
 * up, ignoring case, among all topic names and replaced by its context number. Parse errors and
 * lookup errors share one list, which is sorted back into source order, and file bytes are
 * produced only when that list is empty.
 */
#include "help_compiler.h"

#include "help_source.h"
#include "help_writer.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace talvex::helpc {

namespace {

std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

THelpCompileResult compileHelp(const std::vector<THelpSourceFile>& sources)
{
    THelpCompileResult result;
    THelpSourceParser parser(result.errors);
    for (const auto& s : sources)
        parser.parse(s.text, s.fileName);
    const auto& topics = parser.topics();

    if (topics.empty() && result.errors.empty())
        result.errors.push_back({sources.empty() ? std::string("(no input)") : sources.front().fileName, 1,
                                 "no .topic heading in the help source"});

    std::map<std::string, int> numberOf;  // upper-cased name -> context number
    for (const auto& t : topics)
        for (const auto& n : t.names) {
            // Keys are upper-cased, so a reference written as {x:intro} finds a topic named Intro.
            numberOf.emplace(upper(n.name), n.number);
            result.names.push_back(n);
        }

    std::vector<THelpTopicRecord> records;
    for (const auto& t : topics) {
        THelpTopicRecord rec;
        for (const auto& n : t.names)
            rec.numbers.push_back(n.number);
        rec.paragraphs = t.paragraphs;
        for (const auto& r : t.refs) {
            auto it = numberOf.find(upper(r.target));
            // An unknown target drops only that reference; the remaining references are still
            // checked, so every unknown target gets reported.
            if (it == numberOf.end()) {
                result.errors.push_back({r.fileName, r.line, "unknown cross-reference target '" + r.target + "'"});
                continue;
            }
            rec.refs.push_back({it->second, r.offset, r.length});
        }
        records.push_back(std::move(rec));
    }

    // Unknown targets are found after all files are read; keep the report in source order.
    std::stable_sort(result.errors.begin(), result.errors.end(), [&](const auto& a, const auto& b) {
        // Files not among the sources sort after all that are. Because the sort is stable, errors
        // with the same file and line keep the order in which they were found.
        auto fileIndex = [&](const std::string& f) {
            for (std::size_t i = 0; i < sources.size(); ++i)
                if (sources[i].fileName == f)
                    return i;
            return sources.size();
        };
        std::size_t fa = fileIndex(a.fileName), fb = fileIndex(b.fileName);
        return fa != fb ? fa < fb : a.line < b.line;
    });

    if (result.errors.empty())
        result.bytes = writeHelpFile(records);
    return result;
}

THelpCompileResult compileHelp(std::string_view text, std::string_view fileName)
{
    return compileHelp(std::vector<THelpSourceFile>{{std::string(fileName), std::string(text)}});
}

}  // namespace talvex::helpc
