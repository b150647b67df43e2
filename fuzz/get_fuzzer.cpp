// Fuzz target: TStream::get() on arbitrary bytes. Every object that reads
// back is written again; writing what that reads must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzztypes.h"
#include "tv/stream/memstream.h"

namespace {

std::vector<uchar> rewrite(const std::vector<uchar>& in, int& objects)
{
    TMemoryStream s(in);
    TMemoryStream out;
    objects = 0;
    for (int i = 0; i < 64 && s.status == stOk && s.getPos() < s.getSize(); ++i) {
        TStreamable* obj = s.get();
        if (s.status != stOk)
            break;
        out.put(obj);
        delete obj;
        ++objects;
        if (out.status != stOk)
            std::abort(); // everything that loads must store
    }
    return out.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered = (fuzztypes::registerAll(), true);
    (void)registered;

    int objects = 0;
    const std::vector<uchar> once = rewrite(std::vector<uchar>(data, data + size), objects);
    int again = 0;
    const std::vector<uchar> twice = rewrite(once, again);
    if (again != objects || twice != once)
        std::abort();
    return 0;
}
