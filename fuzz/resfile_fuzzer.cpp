// Fuzz target: open a resource file on arbitrary bytes, read every resource,
// then add one and check that it reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzztypes.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered = (fuzztypes::registerAll(), true);
    (void)registered;

    TMemoryStream s(data, size);
    // Detecting the kind must leave the stream at position 0 with no error and give a value from
    // rkNone to rkPascal.
    const int kind = DetectResourceKind(s);
    if (kind < rkNone || kind > rkPascal || s.getPos() != 0 || s.status != stOk)
        std::abort();

    TResourceFile rf(&s, false);
    // At most 256 resources are read, and reset after each one keeps a bad resource from stopping
    // the reads that follow.
    for (int i = 0; i < rf.count() && i < 256; ++i) {
        delete rf.get(rf.keyAt(i));
        s.reset();
    }
    if (s.status != stOk)
        return 0;

    fuzztypes::TRecord r;
    r.value = 42;
    r.text = "fuzz";
    rf.put(&r, "~new~");
    rf.flush();
    if (s.status != stOk)
        return 0;

    // Reading from a copy checks the bytes that were actually written, not rf's state in memory.
    TMemoryStream copy(s.bytes());
    TResourceFile again(&copy, false);
    TStreamable* back = again.get("~new~");
    auto* rec = dynamic_cast<fuzztypes::TRecord*>(back);
    if (rec == nullptr || rec->value != 42 || rec->text != "fuzz")
        std::abort();
    delete back;
    return 0;
}
