// Type 1 sources of the designer's fixture designs: TEXTS (static and
// coloured texts, input lines, labels, histories, a long-integer line) and,
// once the designer has those kinds, KINDS (check boxes, radio buttons,
// multi-state check boxes, list boxes, memos and scroll bars).
#include <tvision/tv.h>
#include <runtime/coloredtext.h>
#include <runtime/inputlong.h>

#include "generated_builds.h"

// A program would include them at its top level; namespaces keep their
// functions apart from each other and from LABELLED's of the same name.
namespace texts {
#include "TEXTS.SRC"
}

TGeneratedDialog BuildTextsType1() { return {texts::makeDialog(), sizeof(texts::dataRec), {}}; }

#ifdef KORVUN_KINDS_DESIGN
namespace kinds {
#include "KINDS.SRC"
}

TGeneratedDialog BuildKindsType1() { return {kinds::makeDialog(), sizeof(kinds::dataRec), {}}; }
#endif
