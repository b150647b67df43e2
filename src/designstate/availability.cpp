/*
 * Keeps the commands of unbuilt features disabled: CommandBuilt searches a fixed list, and
 * DisableUnbuiltCommands gathers that list into one command set and disables it at once.
 */
#include "designstate/availability.h"

#include "common/commands.h"
#include "tv/views/view.h"

#include <algorithm>
#include <array>

namespace {
// Commands of features still to come.
constexpr std::array<ushort, 0> unbuilt{};
} // namespace

bool CommandBuilt(ushort command)
{
    return std::find(unbuilt.begin(), unbuilt.end(), command) == unbuilt.end();
}

void DisableUnbuiltCommands()
{
    TCommandSet s;
    for (ushort c : unbuilt) s.enableCmd(c);
    TView::disableCommands(s);
}

void EnableBuiltCommand(ushort command)
{
    if (CommandBuilt(command)) TView::enableCommand(command);
}
