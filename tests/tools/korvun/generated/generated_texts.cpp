// Type 1 source of the designer's TEXTS design: static and coloured texts,
// input lines, labels, histories, a long-integer line.
#include <tvision/tv.h>
#include <runtime/coloredtext.h>
#include <runtime/inputlong.h>

#include "generated_builds.h"

// A program would include it at its top level; a namespace keeps the
// function apart from LABELLED's of the same name.
namespace texts {
#include "TEXTS.SRC"
}

TGeneratedDialog BuildTextsType1() { return {texts::makeDialog(), sizeof(texts::dataRec), {}}; }
