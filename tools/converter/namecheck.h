// Pieces every language back end uses when it checks and collects the names
// of a script.
#pragma once
#include "converter.h"
#include "script/scriptmodel.h"

#include <string>
#include <vector>

namespace converter {

// A fault about a name: on its own line, or on its record's head line when
// the name has none.
TSourceFault NameFault(const script::TNameUse& use, const std::string& expected);

// Names that may be empty: variables (no variable of its own), help
// contexts, commands, string collections and type names (the kind's own).
bool MayBeEmpty(const script::TNameUse& use);

// A help context or command the code names, with the number of the design.
struct TNamedNumber {
    std::string name;
    unsigned value = 0;
};

// Help contexts and commands by name, each once, in order of use; Turbo
// Vision's own cmOK ... cmDefault and hcNoContext are left out. Pascal
// compares names without case.
class TNamedNumbers {
public:
    explicit TNamedNumbers(bool ignoreCase) : ignoreCase_(ignoreCase) {}

    void add(const std::string& name, unsigned value);
    // cmOK, cmCancel, cmYes, cmNo, cmDefault, hcNoContext.
    bool isStandard(const std::string& name) const;
    const std::vector<TNamedNumber>& list() const { return list_; }

private:
    bool ignoreCase_;
    std::vector<TNamedNumber> list_;

    bool same(const std::string& a, const std::string& b) const;
};

} // namespace converter
