/*
 * Helpers the back ends share while checking names: a name fault's line, which roles may be empty,
 * and a list of named numbers kept once each in first-use order, compared with or without case.
 */
#include "namecheck.h"

#include "identifiers.h"

namespace converter {

using namespace script;

TSourceFault NameFault(const TNameUse& use, const std::string& expected)
{
    // A line of 0 means the name has none of its own, so the record's head line is used.
    return {use.name->line ? use.name->line : use.record->line, expected};
}

bool MayBeEmpty(const TNameUse& use)
{
    switch (use.role) {
    case TNameRole::varName:
    case TNameRole::helpCtxName:
    case TNameRole::commandName:
    case TNameRole::collectionName:
    case TNameRole::typeName: return true;
    default: return false;
    }
}

bool TNamedNumbers::same(const std::string& a, const std::string& b) const
{
    return ignoreCase_ ? SameIgnoringCase(a, b) : a == b;
}

bool TNamedNumbers::isStandard(const std::string& name) const
{
    for (const char* s : {"cmOK", "cmCancel", "cmYes", "cmNo", "cmDefault", "hcNoContext"})
        if (same(name, s)) return true;
    return false;
}

void TNamedNumbers::add(const std::string& name, unsigned value)
{
    // Empty names and Turbo Vision's standard ones never enter the list.
    if (name.empty() || isStandard(name)) return;
    // Duplicates use the same case rule, so the first value is kept: in Pascal mode "cmFoo" then
    // "CMFOO" leaves only the first.
    for (const TNamedNumber& e : list_)
        if (same(e.name, name)) return;
    list_.push_back({name, value});
}

} // namespace converter
