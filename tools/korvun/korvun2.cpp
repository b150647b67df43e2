// korvun2 SCRIPT OUTPUT ERRORLOG: type 2 C++ source (a compilable file with
// a dialog class of its own and the data record) from a Talvex script.
#include "converter/converter.h"
#include "cppsource.h"

int main(int argc, char** argv) { return converter::RunSourceConverter(argc, argv, korvun::ClassSource); }
