// The type 1 sources, included as a program includes them: after
// <tvision/tv.h>, the run-time headers and the program's own names.
#include <tvision/tv.h>
#include <runtime/coloredtext.h>
#include <runtime/inputlong.h>

#include "generated_builds.h"

// The program's own header of help contexts and commands.
const ushort hcAllKinds = 20, hcOk = 11, hcName = 3, cmLookUp = 100, hcBeta = 12;

#include "ALLKINDS.SRC"
#include "LABELLED.SRC"

TGeneratedDialog BuildAllKindsType1() { return {makeAllKinds(), sizeof(AllData), {}}; }
TGeneratedDialog BuildLabelledType1() { return {makeDialog(), 0, {}}; }
