// talvex-helpc: compiles help source text into a help file for the help viewer.
#include "help_cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return talvex::helpc::runHelpCompiler(args, std::cerr);
}
