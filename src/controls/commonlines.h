// The common lines of every script record: the view's bounds, the default
// and chosen Options and EventMask, the help-context number and GrowMode on
// one line, the six extra strings on the next, then the help-context name,
// the field name and the variable name, each on a line of its own.
#pragma once
#include "tv/base/types.h"

#include <string_view>

class TScriptSink;
class TView;
struct TExtras;

// Options bits the C++ script leaves out (the ofVersion bits).
const ushort cppOptionsMask = 0xCFFF;

// Writes the five lines to Out. Bounds are the view's origin and origin +
// size in its owner's coordinates (signed); the other numbers are printed
// unsigned, both Options ANDed with 0xCFFF in C++ mode. The extra strings go
// between their quotes as they are (none given: six empty ones); the three
// names are quoted with QuoteScriptString.
void WriteCommonLines(TScriptSink& out, const TView& view, ushort defOptions, ushort options, ushort defEventMask,
                      ushort eventMask, ushort helpCtx, const TExtras* extras, std::string_view helpCtxName,
                      std::string_view fieldName, std::string_view varName);
