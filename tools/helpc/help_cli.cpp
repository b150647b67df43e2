/*
 * Runs the talvex-helpc command line: it parses the options, reads each input file whole, passes
 * the texts to compileHelp in command-line order, then writes the help file and, if --header was
 * given, the context-number header. A read failure, a compile error or a write failure stops the
 * run with exit code 1 before any later output is written. The help file is always written before
 * the header.
 */
#include "help_cli.h"

#include "help_compiler.h"
#include "help_header.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace talvex::helpc {

namespace {

// Printed on every usage error, alone or after the message about an unknown option.
constexpr const char* usage = "usage: talvex-helpc [--header FILE] input.txt output.hlp [more inputs...]\n";

// Reads in binary mode, so line ends reach the parser unchanged. On failure, text keeps its old
// value and a message goes to err.
bool readFile(const std::string& name, std::string& text, std::ostream& err)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        err << "talvex-helpc: cannot read " << name << ": " << std::strerror(errno) << "\n";
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        err << "talvex-helpc: error reading " << name << "\n";
        return false;
    }
    text = buf.str();
    return true;
}

// Writes through a temporary file so that a failed run never leaves half a file behind.
bool writeFile(const std::string& name, const char* data, std::size_t size, std::ostream& err)
{
    // The temporary name is the target plus ".tmp", so it sits in the same directory as the
    // target.
    std::string temp = name + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            err << "talvex-helpc: cannot create " << temp << ": " << std::strerror(errno) << "\n";
            return false;
        }
        out.write(data, static_cast<std::streamsize>(size));
        // Closing before the check also catches errors that only show up when the buffered data is
        // flushed.
        out.close();
        if (!out) {
            err << "talvex-helpc: error writing " << temp << "\n";
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
        err << "talvex-helpc: cannot rename " << temp << " to " << name << ": " << std::strerror(errno) << "\n";
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int runHelpCompiler(const std::vector<std::string>& args, std::ostream& err)
{
    std::string header;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --header takes the next argument as its file name, and a later --header replaces an
        // earlier one.
        if (args[i] == "--header") {
            if (i + 1 >= args.size()) {
                err << usage;
                return 2;
            }
            header = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            err << "talvex-helpc: unknown option " << args[i] << "\n" << usage;
            return 2;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() < 2) {
        err << usage;
        return 2;
    }

    // The second file argument is the output and every other one is an input, in order. For
    // example, "a.txt out.hlp b.txt" compiles a.txt, then b.txt.
    std::string output = files[1];
    std::vector<THelpSourceFile> sources;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 1)
            continue;
        THelpSourceFile s{files[i], {}};
        if (!readFile(files[i], s.text, err))
            return 1;
        sources.push_back(std::move(s));
    }

    THelpCompileResult result = compileHelp(sources);
    if (!result.ok()) {
        for (const auto& e : result.errors)
            err << e.text() << "\n";
        return 1;
    }
    if (!writeFile(output, reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size(), err))
        return 1;
    if (!header.empty()) {
        std::string text = makeHelpContextHeader(result.names);
        if (!writeFile(header, text.data(), text.size(), err))
            return 1;
    }
    return 0;
}

}  // namespace talvex::helpc
