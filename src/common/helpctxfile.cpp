#include "common/helpctxfile.h"

#include "common/files.h"
#include "common/language.h"
#include "common/messages.h"
#include "common/namelist.h"
#include "common/streamerror.h"
#include "common/strings.h"
#include "common/valword.h"
#include "tv/app/program.h"
#include "tv/dialogs/filedialog.h"
#include "tv/views/desktop.h"

#include <cerrno>
#include <fstream>
#include <string_view>

namespace {

// Lines are read as the run time reads them into a 255-character string.
constexpr std::size_t maxLineLength = 255;
constexpr uchar helpCtxFileHistory = 101;

// Asks for the file; false when the user cancels.
bool askHelpCtxFileName(std::string& name)
{
    auto* dialog = new TFileDialog(TargetLanguagePascal ? "*.PAS" : "*.H", "Open a file", "~N~ame", fdOpenButton,
                                   helpCtxFileHistory);
    if (!TProgram::application->validView(dialog)) return false;
    const ushort result = TProgram::deskTop->execView(dialog);
    dialog->getFileName(name);
    TObject::destroy(dialog);
    if (result != cmFileOpen && result != cmOK) return false;
    DefaultExtension(TargetLanguagePascal ? "PAS" : "H", name);
    return true;
}

bool isIdentifierChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A C++ number: decimal, "$" hex as in Pascal, or "0x" hex.
bool cppValue(std::string_view text, ushort& value)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ValWord("$" + std::string(text.substr(2)), value);
    return ValWord(text, value);
}

// The name a C++ declaration gives: the word it ends with ("const int hcX"
// gives hcX); empty when it does not end with an identifier standing on its
// own (an element, "a[2]", or a member, "x.y").
std::string declaredName(std::string_view text)
{
    std::size_t start = text.size();
    while (start > 0 && isIdentifierChar(text[start - 1])) --start;
    if (start == text.size() || (text[start] >= '0' && text[start] <= '9')) return {};
    if (start > 0 && static_cast<unsigned char>(text[start - 1]) > ' ') return {};
    return std::string(text.substr(start));
}

// "#define name value", with blanks after "#", a value in parentheses and a
// comment after it allowed. True when the line is such a definition.
bool readDefine(std::string_view line, std::string& name, ushort& value)
{
    std::string rest = TrimBlanks(line);
    if (rest.empty() || rest[0] != '#') return false;
    rest = TrimBlanks(std::string_view(rest).substr(1));
    if (rest.compare(0, 6, "define") != 0 || rest.size() == 6 || static_cast<unsigned char>(rest[6]) > ' ') return false;
    rest = TrimBlanks(std::string_view(rest).substr(6));
    std::size_t end = 0;
    while (end < rest.size() && isIdentifierChar(rest[end])) ++end;
    name = rest.substr(0, end);
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    rest = TrimBlanks(std::string_view(rest).substr(end));
    std::string_view token = std::string_view(rest).substr(0, rest.find_first_of(" \t/"));
    while (token.size() >= 2 && token.front() == '(' && token.back() == ')') token = token.substr(1, token.size() - 2);
    return cppValue(token, value);
}

// Reads the name and value of one line when it has the form described in the
// header; positions are 1-based as in the rules. True when a name was added.
bool readLine(std::string_view line, bool cpp, TNameList& names)
{
    std::string name;
    ushort value;
    if (cpp && readDefine(line, name, value)) return names.Add(name, value);
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq + 1 <= 2) return false;
    name = TrimBlanks(line.substr(0, eq));
    if (cpp) name = declaredName(name);
    if (name.empty()) return false;
    const std::string_view rest = line.substr(eq + 1);
    std::size_t end = rest.find(';');
    if (cpp && end == std::string_view::npos) end = rest.find(',');
    if (end == std::string_view::npos || end + 1 <= 2) return false;
    const std::string text = TrimBlanks(rest.substr(0, end));
    if (!(cpp ? cppValue(text, value) : ValWord(text, value))) return false;
    return names.Add(name, value);
}

} // namespace

THelpCtxFileResult LoadHelpCtxFile(std::string name)
{
    THelpCtxFileResult result;
    if (name.empty() && !askHelpCtxFileName(name)) return result;
    result.fileName = name;
    if (!FileExists(name)) {
        ShowError("Can't find " + name);
        return result;
    }
    std::ifstream file(name, std::ios::binary);
    const int openError = file.is_open() ? 0 : errno;
    TObject::destroy(HelpCtxNames);
    HelpCtxNames = NewHelpCtxNameList();
    bool failed = !file.is_open();
    const bool cpp = !TargetLanguagePascal;
    std::string line;
    while (!failed && std::getline(file, line)) {
        // A text line ends at LF or CR LF; a longer line keeps 255 characters.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > maxLineLength) line.resize(maxLineLength);
        if (readLine(line, cpp, *HelpCtxNames)) ++result.names;
    }
    if (file.bad()) failed = true;
    if (failed) {
        ShowError("Problem reading " + name + (openError != 0 ? ": " + SystemErrorText(openError) : std::string()));
        return result;
    }
    result.read = true;
    return result;
}
