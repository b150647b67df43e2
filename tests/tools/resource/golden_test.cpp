// Golden bytes of one small dialog (ONEBTN: a dialog with one default
// button) as lemnaxr and korvunr store it, worked out from the layouts of the
// Pascal and the C++ object stream and resource file.
#include "resource_support.h"

#include "tv/cppstream/cppbytes.h"
#include "support/hexbytes.h"

using namespace restest;

namespace {

using cppbytes::Bytes;

fs::path oneButtonScript() { return fs::path(TALVEX_TOOLS_TEST_DIR) / ".." / "output" / "scripts" / "ONEBTN.SCP"; }

struct View {
    int x, y, w, h, growMode, dragMode, state, options, eventMask;
};
// The dialog (10, 2, 70, 20) "Talvex", the button "O~k~" (49, 15, 59, 17)
// cmOK bfDefault, and the frame over the dialog, as the constructors and the
// script make them; Options without the ofVersion bits in C++.
View dialogView(bool pascal) { return {10, 2, 60, 18, 0, 0x20, 0x09, pascal ? 0x1043 : 0x0043, 0xFFFF}; }
View buttonView(bool pascal) { return {49, 15, 10, 2, 0, 0x20, 0x01, pascal ? 0x1035 : 0x0035, 0x0311}; }
const View frameView{0, 0, 60, 18, 0x0C, 0x20, 0x01, 0x0000, 0x0311};

// ---------------------------------------------------------------- Pascal

void pasView(Bytes& b, const View& v)
{
    for (int n : {v.x, v.y, v.w, v.h, 0, 0}) cppbytes::u16(b, n);
    cppbytes::u8(b, v.growMode);
    cppbytes::u8(b, v.dragMode);
    cppbytes::u16(b, 0);
    cppbytes::u16(b, v.state);
    cppbytes::u16(b, v.options);
    cppbytes::u16(b, v.eventMask);
}

Bytes pascalFile()
{
    using namespace cppbytes;
    Bytes obj;
    u16(obj, 10); // TDialog
    pasView(obj, dialogView(true));
    u16(obj, 2);  // sub-views
    u16(obj, 12); // TButton
    pasView(obj, buttonView(true));
    str(obj, "O~k~");
    u16(obj, 10); // cmOK
    u8(obj, 1);   // bfDefault
    u8(obj, 1);   // amDefault
    u16(obj, 2);  // TFrame
    pasView(obj, frameView);
    u16(obj, 1); // current: the button, first from the front
    u8(obj, 0x05);
    for (int n : {10, 2, 70, 20}) u16(obj, n);
    u16(obj, 0); // number
    u16(obj, 2); // palette
    u16(obj, 2); // the frame, second from the front
    str(obj, "Talvex");

    Bytes index;
    for (int n : {1, 8, 8}) u16(index, n);
    i32(index, 12);
    i32(index, static_cast<long long>(obj.size()));
    str(index, "K");
    u8(index, 0);

    const long long indexPos = 12 + static_cast<long long>(obj.size());
    const long long size = indexPos + static_cast<long long>(index.size());
    Bytes b;
    add(b, {'F', 'B', 'P', 'R'});
    i32(b, size);
    i32(b, indexPos);
    b.insert(b.end(), obj.begin(), obj.end());
    b.insert(b.end(), index.begin(), index.end());
    add(b, {'F', 'B', 'B', 'L'});
    i32(b, size + 8);
    return b;
}

// ---------------------------------------------------------------- C++

void cppView(Bytes& b, const View& v)
{
    cppbytes::view(b, {v.x, v.y, v.w, v.h, 0, 0, v.growMode, v.dragMode, 0, v.state, v.options, v.eventMask});
}

Bytes cppFile()
{
    using namespace cppbytes;
    Bytes obj;
    open(obj, "TDialog"); // id 0
    cppView(obj, dialogView(false));
    i32(obj, 2);
    open(obj, "TButton"); // id 1
    cppView(obj, buttonView(false));
    str(obj, "O~k~");
    u16(obj, 10);
    u8(obj, 1);
    i32(obj, 1);
    close(obj);
    open(obj, "TFrame"); // id 2
    cppView(obj, frameView);
    close(obj);
    u16(obj, 1);
    u8(obj, 0x05);
    for (int n : {10, 2, 70, 20}) i32(obj, n);
    u16(obj, 0);
    u16(obj, 2);
    ref(obj, 2);
    str(obj, "Talvex");
    close(obj);

    Bytes index;
    open(index, "TResourceCollection");
    for (int n : {1, 8, 8}) i32(index, n);
    i32(index, 12);
    i32(index, static_cast<long long>(obj.size()));
    str(index, "K");
    i32(index, 0);
    close(index);

    const long long indexPos = 12 + static_cast<long long>(obj.size());
    const long long end = indexPos + static_cast<long long>(index.size());
    Bytes b;
    add(b, {'F', 'B', 'P', 'R'});
    i32(b, end - 8);
    i32(b, indexPos);
    b.insert(b.end(), obj.begin(), obj.end());
    b.insert(b.end(), index.begin(), index.end());
    return b;
}

Bytes bytesOf(const fs::path& p)
{
    const std::string s = fileText(p);
    return Bytes(s.begin(), s.end());
}

} // namespace

TEST(ResourceGolden, OneButtonDialogInEachFormat)
{
    TTempDir temp;
    const fs::path err = temp.path / "stderr", log = temp.path / "error.log";
    struct Case {
        const char* program;
        Bytes want;
    };
    const Case cases[] = {{"lemnaxr", pascalFile()}, {"korvunr", cppFile()}};
    for (const Case& c : cases) {
        const fs::path rez = temp.path / (std::string(c.program) + ".REZ");
        ASSERT_EQ(run(c.program, {oneButtonScript().string(), rez.string(), "K", log.string()}, err), 0)
            << c.program << " " << fileText(err);
        EXPECT_EQ(hexBytes(bytesOf(rez)), hexBytes(c.want)) << c.program;
    }
}
