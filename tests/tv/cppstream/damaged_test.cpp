// Damaged C++ streams: every fault stops the read with an error, gives no
// object and leaves nothing behind (the sanitizer build checks the leaks).
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "cppbytes.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/streamable.h"

using namespace cppbytes;

namespace {

// A dialog with a label named by id 2 and the view list given.
Bytes dialog(const std::function<void(Bytes&)>& subViews, int count)
{
    Bytes b;
    open(b, "TDialog");
    view(b, {0, 0, 20, 5});
    // The count is written on its own, apart from what subViews writes, so a case can claim a
    // number of views that does not match the records that follow, as the -1 case does with no
    // records at all.
    i32(b, count);
    subViews(b);
    u16(b, 0);
    u8(b, 0x05);
    for (int n : {0, 0, 80, 25}) i32(b, n);
    u16(b, 0);
    u16(b, 2);
    u8(b, 0x00);
    str(b, "T");
    close(b);
    return b;
}

void label(Bytes& b, const std::function<void(Bytes&)>& link)
{
    open(b, "TLabel");
    view(b, {});
    str(b, "L");
    // Whatever the link callback writes follows the label's text, so a case can put a fresh
    // object, a reference or a collection there.
    link(b);
    close(b);
}

void text(Bytes& b)
{
    open(b, "TStaticText");
    view(b, {});
    str(b, "t");
    close(b);
}

// One row of the table: a name printed when an expectation fails, the bytes fed to the reader, and
// the stream status expected afterwards.
struct Damage {
    const char* what;
    Bytes bytes;
    int status;
};

} // namespace

TEST(CppStreamDamage, EveryFaultGivesAnErrorAndNoObject)
{
    // Registration must come before any read; the table expects stGetError where a class name
    // cannot be turned into an object (the unregistered TMystery, a null name) and stReadError for
    // every structural fault in the bytes.
    registerCppTypes();
    Bytes unknown;
    open(unknown, "TMystery");
    view(unknown, {});
    close(unknown);
    Bytes badTag = {0x03};
    Bytes noBracket = {0x02, '(', 0x05, 'T', 'V', 'i', 'e', 'w'};
    Bytes nullName = {0x02, '[', 0xFF};
    // With the dialog read as object 0 and its first nested record as 1, ref 0 points the dialog
    // at itself, ref 1 after the static text repeats that text, and ref 7 points past every object
    // read.
    const Damage cases[] = {
        {"unknown class", unknown, stGetError},
        {"bad tag", badTag, stReadError},
        {"no opening bracket", noBracket, stReadError},
        {"null class name", nullName, stGetError},
        {"reference to no object", dialog([](Bytes& b) { ref(b, 7); }, 1), stReadError},
        {"a dialog holding itself", dialog([](Bytes& b) { ref(b, 0); }, 1), stReadError},
        {"a view held twice", dialog([](Bytes& b) { text(b); ref(b, 1); }, 2), stReadError},
        {"a peer never given to the group",
         dialog([](Bytes& b) { label(b, [](Bytes& l) { text(l); }); }, 1), stReadError},
        {"a label whose link is a collection",
         dialog([](Bytes& b) {
             label(b, [](Bytes& l) {
                 open(l, "TStringCollection");
                 i32(l, 0);
                 i32(l, 0);
                 i32(l, 0);
                 i32(l, 0);
                 close(l);
             });
         }, 1), stReadError},
        {"negative view count", dialog([](Bytes&) {}, -1), stReadError},
        {"a record without its closing bracket",
         [] {
             // A lone '}' byte stands where close(b) would end the record.
             Bytes b;
             open(b, "TStaticText");
             view(b, {});
             str(b, "t");
             u8(b, '}');
             return b;
         }(), stReadError},
    };
    // Each case gets a fresh stream and reader; delete on a null pointer does nothing, so the
    // delete only matters if a case wrongly returns an object, and then keeps it from leaking.
    for (const Damage& c : cases) {
        TMemoryStream s(c.bytes);
        TStreamable* obj = TCppReader(s).readRoot();
        EXPECT_EQ(obj, nullptr) << c.what;
        EXPECT_EQ(s.status, c.status) << c.what;
        delete obj;
    }
}

// Every cut of a whole dialog fails cleanly.
TEST(CppStreamDamage, EveryCutOfADialogFails)
{
    registerCppTypes();
    // The text is written inside the label as object 2, and ref(b, 2) then hands that same text to
    // the dialog as its second view, which is why the count is 2.
    const Bytes whole = dialog(
        [](Bytes& b) {
            label(b, [](Bytes& l) { text(l); });
            ref(b, 2);
        },
        2);
    {
        // Reading the whole dialog first must succeed, so any failure in the loop below comes from
        // the cut and not from the bytes themselves.
        TMemoryStream s(whole);
        std::unique_ptr<TStreamable> obj(TCppReader(s).readRoot());
        ASSERT_NE(obj, nullptr);
    }
    // Every prefix shorter than the whole is tried, from n = 0 (an empty stream) up to one byte
    // short of the end; the status only has to differ from stOk.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // The cast gives the iterator offset a signed type to match the iterator arithmetic.
        TMemoryStream s(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
        TStreamable* obj = TCppReader(s).readRoot();
        EXPECT_EQ(obj, nullptr) << n;
        EXPECT_NE(s.status, stOk) << n;
        delete obj;
    }
}
