// The model of a design as a script describes it: the dialog and its
// controls in tab order, each with its names, bounds, options, texts and the
// data of its kind. Built by ReadScript (scriptreader.h) from a whole script;
// a model is only ever made from a script that was read without a fault.
//
// The conversion programs generate their code from this model; see README.md
// beside this file for how a language back end uses it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace script {

// The kind codes of the script's head lines.
enum class TKind : int {
    dialog = 0,
    button = 1,
    staticText = 2,
    coloredText = 3,
    inputLine = 4,
    label = 5,
    history = 6,
    inputLong = 7,
    checkBoxes = 8,
    radioButtons = 9,
    multiCheckBoxes = 10,
    listBox = 11,
    memo = 12,
    scrollBar = 13,
};
const int kindCount = 14;

// The Turbo Vision class a kind's head line names ("TButton" ...).
const char* KindClassName(TKind kind);
// The kind in words for messages ("push button", "input line" ...).
const char* KindWords(TKind kind);

// A name that goes into generated code, with the script line it stands on
// (for messages about it).
struct TName {
    std::string text;
    int line = 0;
    bool empty() const { return text.empty(); }
};

// Bounds in the owner's coordinates: (ax, ay) the top left corner, (bx, by)
// one past the bottom right one.
struct TBounds {
    int ax = 0, ay = 0, bx = 0, by = 0;
    int width() const { return bx - ax; }
    int height() const { return by - ay; }
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// The common lines every record has. The default Options and EventMask are
// the values the kind's Turbo Vision constructor gives; the chosen ones are
// what the generated view is to get. In a C++ script both Options have the
// ofVersion bits (0x3000) cleared.
struct TCommon {
    TBounds bounds;
    std::uint16_t defOptions = 0, options = 0;
    std::uint16_t defEventMask = 0, eventMask = 0;
    std::uint16_t helpCtx = 0; // the help-context number
    std::uint8_t growMode = 0;
    std::array<std::string, 6> extras; // passed through; never interpreted
    TName helpCtxName;                 // empty, "hcNoContext" or the programmer's name
    TName fieldName;                   // empty for kinds without data
    TName varName;                     // the default ("Control"/"control") means: no variable of its own
};

// What every record starts with: the head line and the common lines.
struct TRecord {
    TKind kind = TKind::button;
    int line = 0;   // the head line
    TName typeName; // Pascal: the pointer type ("PButton"); C++: the class ("TButton")
    TCommon common;
};

// A history list button; always part of its input line's record.
struct THistoryRecord : TRecord {
    std::uint16_t historyId = 0;
    TName lineVarName; // the input line's variable name
};

enum class TValidatorKind : int { none = -1, picture = 0, range = 1, filter = 2, lookup = 3 };

// The validator of an input line. Scripts hold validators only in Pascal mode.
struct TValidatorRecord {
    TValidatorKind kind = TValidatorKind::none;
    int line = 0;
    TName typeName;                          // "PPXPictureValidator" ... by default
    bool autoFill = false;                   // picture
    std::string picture;                     // picture
    std::int32_t min = 0, max = 0;           // range
    bool transferLong = false;               // range: the data is a 32-bit number, not the text
    std::string charsText;                   // filter: the set as written, "['0'..'9']"
    std::array<std::uint8_t, 32> chars{};    // filter: character c is bit c % 8 of byte c / 8
    TName collectionName;                    // lookup: the string collection's name, "Nil" by default
    bool hasChar(unsigned c) const { return c < 256 && ((chars[c >> 3] >> (c & 7)) & 1); }
};

struct TButtonData {
    TName commandName; // empty: the number stands alone
    std::string text;  // the title with its "~" markers
    std::uint16_t command = 0;
    std::uint8_t flags = 0; // bfDefault 1, bfLeftJust 2, bfBroadcast 4, bfGrabFocus 8
};

// Static and coloured text (the kind tells them apart).
struct TStaticTextData {
    std::uint8_t attr = 0x70; // the colour of a coloured text
    // The view's text: lines end with CR (13); a character 3 centres the
    // rest of its line. Other bytes are as the design holds them.
    std::string text;
};

struct TInputLineData {
    int maxLen = 1; // characters the line holds
    TValidatorRecord validator;
    std::optional<THistoryRecord> history;
};

struct TInputLongData {
    std::string labelText; // the label's text without "~", empty without label
    int maxLen = 1;
    std::int32_t lowerLimit = 0, upperLimit = 0;
    std::uint16_t flags = 0; // ilHex 1, ilBlankEqZero 2, ilDisplayHex 4
    std::optional<THistoryRecord> history;
};

struct TLabelData {
    std::string text;   // with "~" markers
    TName linkVarName;  // the variable name the script gives for the control
    std::size_t link = 0; // index in TScript::controls of the control it names
};

// Check boxes and radio buttons.
struct TClusterData {
    std::int32_t mask = -1;         // bit i set: item i + 1 enabled
    std::vector<std::string> items; // 1 to 16 texts with "~" markers
};

struct TMultiCheckBoxesData : TClusterData {
    std::uint16_t flags = 0x0101; // cfOneBit, cfTwoBits, cfFourBits or cfEightBits
    std::uint8_t selRange = 2;     // number of states
    std::string states;            // one character per state
};

struct TListBoxData {
    int columns = 1;
    std::optional<TRecord> scrollBar; // its vertical scroll bar
};

struct TMemoData {
    TName textFieldName; // the length's field name is common.fieldName
    std::uint32_t bufferSize = 255;
    std::optional<TRecord> vScrollBar, hScrollBar;
};

// A stand-alone scroll bar has nothing beyond its record: a width of 1 means vertical.
struct TScrollBarData {};

using TControlData = std::variant<TButtonData, TStaticTextData, TInputLineData, TInputLongData, TLabelData,
                                  TClusterData, TMultiCheckBoxesData, TListBoxData, TMemoData, TScrollBarData>;

// One control record. Labels are controls of their own, right after the
// control they name; histories and the scroll bars of list boxes and memos
// are inside their owner's data.
struct TControl : TRecord {
    TControlData data;

    template <class T> const T* as() const { return std::get_if<T>(&data); }
    // The items of check boxes, radio buttons and multi-state check boxes.
    const TClusterData* cluster() const;
    // The history of an input line or a long-integer input line.
    const THistoryRecord* history() const;
    // True for the kinds whose value goes into the data record.
    bool carriesData() const;
};

// The dialog: its record holds the class name (typeName), the data-record
// name (common.fieldName) and the fixed variable name (common.varName).
struct TDialogRecord : TRecord {
    int palette = 2; // 0 blue, 1 cyan, 2 gray
    std::uint8_t windowFlags = 0; // wfMove 1, wfGrow 2, wfClose 4, wfZoom 8
    TName functionName;
    TName resourceKey;
    std::string title;

    const TName& className() const { return typeName; }
    const TName& dataRecName() const { return common.fieldName; }
};

struct TScript {
    std::string fileName; // as it was given to the reader
    int fieldCounter = 0;
    TDialogRecord dialog;
    std::vector<TControl> controls; // tab order
    int lastLine = 0; // the "-1" line
};

// ---------------------------------------------------------------- helpers

// What a field of the data record holds, in terms every language has.
enum class TDataType {
    text,       // a string of `size` characters (Pascal string[size], C char[size + 1])
    word,       // 16 bits: check boxes, radio buttons
    longInt,    // 32 bits signed: long-integer lines, input lines whose range validator transfers numbers
    multiState, // 32 bits: multi-state check boxes
    listBox,    // Turbo Vision's list-box record (the collection and the selection)
    memoLength, // 16 bits: the memo's text length
    memoText,   // `size` bytes of memo text
};

struct TDataField {
    const TName* name = nullptr;
    TDataType type = TDataType::word;
    int size = 0; // characters (text) or bytes (memoText)
    const TControl* control = nullptr;
};

// The fields of the data record in order: one per data-carrying control in
// tab order, two for a memo (length, then text).
std::vector<TDataField> DataFields(const TScript& script);

// What a name stands for; back ends check each against their language.
enum class TNameRole {
    dialogClass,    // the dialog's class (C++) or pointer type (Pascal)
    functionName,   // the dialog-building function
    dataRecord,     // the data record's type
    resourceKey,    // a string, not an identifier
    typeName,       // a control's class or pointer type
    varName,        // a control's variable
    fieldName,      // a field of the data record
    helpCtxName,    // a help-context constant
    commandName,    // a command constant
    collectionName, // a lookup validator's string collection
};

// The label of the designer's field that holds a name of the role ("Variable
// Name", "Class Name" or "Pointer Name" ...).
std::string RoleLabel(TNameRole role, bool pascal);

struct TNameUse {
    const TName* name = nullptr;
    TNameRole role = TNameRole::varName;
    std::string field;               // the designer's field that holds it: "Variable Name" ...
    const TRecord* record = nullptr; // where the name belongs
    std::string owner;               // that record in words: "push button \"O~k~\"", "the dialog"
};

// Every name of the script with its role, in script order; empty names are
// included (a back end decides which may be empty). Pascal chooses the field
// labels of Pascal mode ("Pointer Name" for "Class Name").
std::vector<TNameUse> NameUses(const TScript& script, bool pascal);

// A control in words for messages, with its text where it has one: "push
// button \"O~k~\"", "label \"~N~ame\"", "input line".
std::string ControlWords(const TControl& control);

// The Turbo Vision class of a validator kind ("TRangeValidator" ...;
// "TValidator" for none).
const char* ValidatorClassName(TValidatorKind kind);

// For each control in tab order: does a label name it?
std::vector<bool> LabelledControls(const TScript& script);

// The items of a cluster that are not enabled, as a bit mask (bit i: item i + 1).
std::uint32_t DisabledItems(const TClusterData& cluster);

// The number of views a dialog built from the script holds: every control
// and label, every history and every scroll bar of a list box or memo.
std::size_t ViewCount(const TScript& script);

} // namespace script
