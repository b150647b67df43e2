/*
 * Builds the part of a control's script record that is the same for every kind of control. Each
 * line is assembled as text and handed to the sink in a fixed order: numbers, then the extras,
 * then the names.
 */
#include "controls/commonlines.h"

#include "common/extras.h"
#include "common/language.h"
#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "tv/views/view.h"

#include <string>

void WriteCommonLines(TScriptSink& out, const TView& view, ushort defOptions, ushort options, ushort defEventMask,
                      ushort eventMask, ushort helpCtx, const TExtras* extras, std::string_view helpCtxName,
                      std::string_view fieldName, std::string_view varName)
{
    if (!TargetLanguagePascal) {
        // Only the C++ script masks the options; e.g. 0x3035 & 0xCFFF gives 0x0035.
        defOptions &= cppOptionsMask;
        options &= cppOptionsMask;
    }
    // The ushort values are widened to long so that to_string prints them unsigned, while origin
    // and size keep their signs.
    const long numbers[] = {view.origin.x,
                            view.origin.y,
                            view.origin.x + view.size.x,
                            view.origin.y + view.size.y,
                            static_cast<long>(defOptions),
                            static_cast<long>(options),
                            static_cast<long>(defEventMask),
                            static_cast<long>(eventMask),
                            static_cast<long>(helpCtx),
                            static_cast<long>(view.growMode)};
    std::string line = " ";
    for (long n : numbers) line += " " + std::to_string(n);
    out.Line(line);

    line = " ";
    // Six quoted slots are always written, even without extras, so every record has the same
    // number of strings here.
    for (int i = 0; i < 6; ++i) {
        line += " \"";
        if (extras) line += extras->strings[static_cast<std::size_t>(i)];
        line += '"';
    }
    out.Line(line);

    for (std::string_view s : {helpCtxName, fieldName, varName}) out.Line("  " + QuoteScriptString(s));
}
