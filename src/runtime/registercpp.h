// TInputLong and TColoredText in the C++ object stream ("TInputLong",
// "TColoredText"): the input line's record and ILOptions (ushort), LLim and
// ULim (int32); the static text's record and the attribute (uchar).
#pragma once

void registerRuntimeCppTypes();
