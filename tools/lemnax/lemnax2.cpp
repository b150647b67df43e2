// lemnax2 SCRIPT OUTPUT ERRORLOG: type 2 Pascal source (a unit with the
// dialog's own object type and the data record) from a Talvex script.
#include "converter/converter.h"
#include "passource.h"

int main(int argc, char** argv) { return converter::RunSourceConverter(argc, argv, lemnax::UnitSource); }
