// The dialogs the generated code builds, as the driver's other units see
// them: each unit that includes generated code exports plain functions, so
// that the classic header's TInputLine stays inside it.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class TDialog;
class TView;

struct TGeneratedDialog {
    TDialog* dialog = nullptr;
    std::size_t recordSize = 0; // sizeof the generated data record (0 without one)
    // Type 2: the dialog class's fields of the named controls.
    std::vector<std::pair<std::string, TView*>> fields;
};

// Type 1: the functions of ALLKINDS.SRC, LABELLED.SRC, TEXTS.SRC and (when
// the designer has its kinds) KINDS.SRC.
TGeneratedDialog BuildAllKindsType1();
TGeneratedDialog BuildLabelledType1();
TGeneratedDialog BuildTextsType1();
#ifdef KORVUN_KINDS_DESIGN
TGeneratedDialog BuildKindsType1();
#endif
// Type 2: the class of ALLKINDS.CPP.
TGeneratedDialog BuildAllKindsType2();

// Moves a filled data record into the ALLKINDS dialog and back out; returns
// the fields that did not come back as they went in.
std::vector<std::string> AllKindsDataRoundTrip(TDialog* dialog);
// The text of the input line "Name" after the round trip's setData.
std::string AllKindsNameText(TDialog* dialog);
