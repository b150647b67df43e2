// Fuzz target: the picture validator. The input is a picture, a NUL and a
// text; the picture is checked, and the text validated as typed (with and
// without filling in literals) and as complete. A picture that parses must
// come back the same from a stream.
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/tv.h"
#include "tv/validators/pxpicture.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool registered = (registerTurboVisionTypes(), true);
    (void)registered;
    const std::string in(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = in.find('\0');
    const std::string picture = in.substr(0, cut);
    const std::string text = cut == std::string::npos ? std::string() : in.substr(cut + 1);

    for (bool autoFill : {false, true}) {
        TPXPictureValidator v(picture, autoFill);
        if (v.status != vsOk) continue;
        std::string typed = text;
        v.isValidInput(typed, false);
        typed = text;
        v.isValidInput(typed, true);
        v.isValid(text);

        if (picture.size() > 255) continue; // a stream string holds 255 characters
        TMemoryStream s;
        s.put(&v);
        TMemoryStream back(s.bytes());
        TStreamable* obj = back.get();
        auto* read = dynamic_cast<TPXPictureValidator*>(obj);
        if (!read || read->getPicture() != picture) std::abort();
        delete obj;
    }
    return 0;
}
