/*
 * Opens help-file bytes on a memory stream and picks up to four contexts whose index position is
 * nonzero, plus the index count, which is one past the last entry. For each of these it runs a
 * help window with the same key script. When the keys run out, the answering terminal's Esc closes
 * the window. Every window gets its own THelpFile over a new stream on the same bytes.
 */
#include "helpview.h"

#include "fuzzapp.h"

#include "tv/app/program.h"
#include "tv/base/keys.h"
#include "tv/help/helpfile.h"
#include "tv/help/helpindex.h"
#include "tv/help/helpwindow.h"
#include "tv/platform/headless.h"
#include "tv/stream/memstream.h"

#include <vector>

namespace fuzzapp {

namespace {
// The file owns its stream.
THelpFile* open(const std::uint8_t* data, std::size_t size)
{
    return new THelpFile(*new TMemoryStream(data, size));
}
} // namespace

bool browseHelp(const std::uint8_t* data, std::size_t size)
{
    start();
    THelpFile* probe = open(data, size);
    // Bytes that do not open return false before any window is shown.
    if (!probe->ok()) {
        TObject::destroy(probe);
        return false;
    }
    // The first few contexts with a topic, and one without.
    std::vector<ushort> contexts;
    for (int i = 0; i < probe->index->count() && contexts.size() < 4; ++i)
        if (probe->index->position(i) != 0) contexts.push_back(static_cast<ushort>(i));
    contexts.push_back(static_cast<ushort>(probe->index->count()));
    TObject::destroy(probe);

    const ushort keys[] = {kbPgDn, kbEnd, kbTab, kbEnter, kbTab, kbTab, kbEnter, kbShiftTab, kbEnter,
                           kbAltF1, kbRight, kbHome, kbPgUp, kbAltF1, kbAltF1};
    for (ushort context : contexts) {
        auto* window = new THelpWindow(open(data, size), context);
        for (ushort k : keys) terminal().pushKey(k);
        // The window runs until the terminal's Esc closes it.
        TProgram::application->execView(window);
        TObject::destroy(window);
        settle();
    }
    return true;
}

} // namespace fuzzapp
