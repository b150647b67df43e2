// Fuzz target: arbitrary bytes as a C++ object stream and as a C++ resource
// file: every resource read (reading must neither crash nor leak), then one
// added and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/registercpp.h"
#include "tv/controls/statictext.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/streamable.h"
#include "tv/base/object.h"

namespace {
void dispose(TStreamable* obj)
{
    if (auto* o = dynamic_cast<TObject*>(obj))
        TObject::destroy(o);
    else
        delete obj;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered = (registerCppTypes(), registerRuntimeCppTypes(), true);
    (void)registered;

    {
        TMemoryStream s(data, size);
        dispose(TCppReader(s).readRoot());
    }

    TMemoryStream s(data, size);
    TResourceFile rf(&s, false, TResourceFormat::cpp);
    for (int i = 0; i < rf.count() && i < 64; ++i) {
        dispose(rf.get(rf.keyAt(i)));
        s.reset();
    }
    if (s.status != stOk)
        return 0;

    TStaticText text(TRect(0, 0, 4, 1), "fuzz");
    rf.put(&text, "~new~");
    rf.flush();
    if (s.status != stOk)
        return 0;
    TMemoryStream copy(s.bytes());
    TResourceFile again(&copy, false, TResourceFormat::cpp);
    TStreamable* back = again.get("~new~");
    auto* t = dynamic_cast<TStaticText*>(back);
    if (t == nullptr || t->text != "fuzz")
        std::abort();
    dispose(back);
    return 0;
}
