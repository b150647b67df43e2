// lemnax1 SCRIPT OUTPUT ERRORLOG: type 1 Pascal source (the dialog-building
// function and the data record) from a Talvex script.
#include "converter/converter.h"
#include "passource.h"

int main(int argc, char** argv) { return converter::RunSourceConverter(argc, argv, lemnax::FunctionSource); }
