/*
 * Replaces an empty name, or the other language's default (case ignored), with the current
 * language's default, e.g. Pascal turns "tstatictext" into "PStaticText".
 */
#include "controls/normalizetypename.h"

#include "common/language.h"
#include "common/strings.h"

void NormalizeTypeName(std::string& name, std::string_view pascalName, std::string_view cppName)
{
    std::string_view own = TargetLanguagePascal ? pascalName : cppName;
    std::string_view other = TargetLanguagePascal ? cppName : pascalName;
    if (name.empty() || SameText(name, other)) name = own;
}
