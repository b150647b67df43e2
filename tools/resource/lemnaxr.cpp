// lemnaxr: the Pascal resource conversion program (see resconverter.h).
#include "resconverter.h"

int main(int argc, char** argv) { return resource::RunResourceConverter(argc, argv, resource::TLanguage::pascal); }
