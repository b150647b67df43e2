// Helpers of the design file tests: a designer in a temporary working
// directory, little-endian byte building, file contents, and message-box text
// taken from the screen.
#pragma once
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"
#include "support/screentext.h"
#include "tv/base/point.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dftest {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Appends little-endian values and Pascal strings.
struct ByteWriter {
    Bytes bytes;
    ByteWriter& u8(unsigned v)
    {
        bytes.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    ByteWriter& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    ByteWriter& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    ByteWriter& i16s(std::initializer_list<int> vs)
    {
        for (int v : vs) u16(static_cast<unsigned>(v) & 0xFFFF);
        return *this;
    }
    ByteWriter& zeros(std::size_t n)
    {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    // A stream string: length byte and characters.
    ByteWriter& str(std::string_view s)
    {
        u8(static_cast<unsigned>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A short-string field of a packed record: length byte, text, zeros up to N.
    ByteWriter& field(std::string_view s, std::size_t n)
    {
        str(s);
        return zeros(n - s.size());
    }
    ByteWriter& append(const Bytes& b)
    {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

// The dialog part of the record of the start-up design on an 80x25 screen:
// type 500, TView, TGroup with the controls (their records, front to back),
// the background and the frame, TWindow. Current is the front-to-back index
// of the focused sub-view (0: none).
inline Bytes DialogPart(const Bytes& controls = {}, unsigned controlCount = 0, unsigned current = 0)
{
    ByteWriter w;
    w.u16(500);
    // TView: origin, size, cursor; growMode 0; dragMode dmLimitLoY; helpCtx 1;
    // state sfVisible + sfShadow; options ofSelectable + ofBuffered + ofVersion20;
    // eventMask all.
    w.i16s({10, 2, 60, 18, 0, 0}).u8(0).u8(0x20).u16(1).u16(0x0009).u16(0x1041).u16(0xFFFF);
    // TGroup: the controls, the background and the frame, front to back; the
    // position indicator is absent.
    w.u16(controlCount + 2);
    w.append(controls);
    // The background (503): interior, gfGrowHiX + gfGrowHiY, not selectable, pattern 0xB0.
    w.u16(503).i16s({1, 1, 58, 16, 0, 0}).u8(0x0C).u8(0x20).u16(0).u16(0x0001).u16(0x0000).u16(0x0111).u8(0xB0);
    // The frame (2): whole extent, also takes broadcasts.
    w.u16(2).i16s({0, 0, 60, 18, 0, 0}).u8(0x0C).u8(0x20).u16(0).u16(0x0001).u16(0x0000).u16(0x0311);
    w.u16(current);
    // TWindow: flags wfMove + wfGrow + wfZoom, zoom rectangle, no number,
    // gray palette, the frame's index, the title.
    w.u8(11).i16s({10, 2, 70, 20}).i16s({0}).i16s({2}).u16(controlCount + 2).str("Talvex");
    return w.bytes;
}

// The block of a new design's attributes in Pascal mode (796 bytes).
inline Bytes DefaultAttributeBlock()
{
    ByteWriter w;
    w.field("", 80).field("MakeDialog", 80).field("DataRec", 25).field("PDialog", 25).field("", 25);
    w.field("hcNoContext", 25).u32(0).u16(0).zeros(512);
    w.u16(0).u16(5).u16(0).u16(0x1043).u16(0).u16(0xFFFF);
    return w.bytes;
}

inline Bytes readFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

inline void writeFile(const fs::path& p, const Bytes& b)
{
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void writeText(const fs::path& p, std::string_view s) { writeFile(p, Bytes(s.begin(), s.end())); }

// The designer with a fresh temporary directory as the working directory.
class DesignFileTest : public DesignerTest {
protected:
    fs::path dir;
    fs::path savedDir;

    void enterTempDir()
    {
        savedDir = fs::current_path();
        char name[] = "/tmp/talvex-files-XXXXXX";
        if (mkdtemp(name)) dir = name;
        fs::current_path(dir);
    }
    void SetUp() override
    {
        enterTempDir();
        DesignerTest::SetUp();
    }
    void TearDown() override
    {
        DesignerTest::TearDown();
        std::error_code ec;
        fs::current_path(savedDir, ec);
        fs::remove_all(dir, ec);
        CurrentFileName.clear();
        Modified = false;
        FieldCounter = 0;
        DesignFileVersion = 3;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Presses Enter on the message box that comes next and keeps its screen.
    void answerBox(std::string& shown, ushort key = kbEnter)
    {
        term->pushAction([this, &shown] { shown = term->screenText(); });
        term->pushKey(key);
    }
};

// TView's record of a control: bounds, cursor (none by default), grow mode,
// dmLimitLoY, no help context, state (visible by default), then options and
// event mask.
inline ByteWriter& viewRecord(ByteWriter& w, TRect r, unsigned growMode, unsigned options, unsigned eventMask,
                              TPoint cursor = {}, unsigned state = 0x0001)
{
    w.i16s({r.a.x, r.a.y, r.b.x - r.a.x, r.b.y - r.a.y, cursor.x, cursor.y}).u8(growMode).u8(0x20).u16(0).u16(state);
    return w.u16(options).u16(eventMask);
}

// A label record (type 504) naming the sub-view at front index Link.
inline Bytes labelRecord(int version, TRect r, std::string_view text, unsigned link)
{
    ByteWriter w;
    w.u16(504);
    viewRecord(w, r, 0x20, 0x0031, 0x0311);
    w.str(text).u16(link);
    if (version == 0)
        w.field(text, 24).field("PLabel", 24);
    else
        w.field(text, 80).field("PLabel", 24);
    return w.bytes;
}

// A whole design file of the given version holding the controls.
inline Bytes designFile(int version, const Bytes& controls, unsigned count, unsigned current)
{
    ByteWriter w;
    w.u32(0x1234ABCD + static_cast<std::uint32_t>(version));
    w.append(DialogPart(controls, count, current));
    w.u16(count + 1);             // the background's front index
    w.i16s({10, 2, 70, 20});     // SavedBounds
    const Bytes block = DefaultAttributeBlock();
    switch (version) {
    case 0:
        return w.bytes;
    case 1:
        w.append(Bytes(block.begin(), block.begin() + 214));
        w.append(Bytes(block.begin() + 240, block.begin() + 784));
        w.u16(0).u16(0x0043).u16(0).u16(0xFFFF);
        break;
    case 2:
        w.append(Bytes(block.begin(), block.begin() + 786));
        w.u16(0).u16(0x1043).u16(0).u16(0xFFFF);
        break;
    default:
        w.append(block).zeros(6);
        break;
    }
    w.u16(9); // field counter
    return w.bytes;
}

// Reading design files built from records, answering the message box a
// damaged one brings.
class ControlRecordsTest : public DesignFileTest {
protected:
    // Reads a file, answering a message box if one comes; Shown gets its screen.
    TDesignDialog* read(const std::string& name, std::string* shown = nullptr)
    {
        std::string screen;
        bool boxShown = false;
        term->pushAction([&] {
            screen = term->screenText();
            boxShown = true;
        });
        term->pushKey(kbEnter);
        TDesignDialog* d = ReadDesignFile(name, true);
        if (!boxShown) term->clearScript();
        if (shown) *shown = boxShown ? screen : std::string();
        return d;
    }
    template <class T>
    static T* control(TDesignDialog* d, std::size_t frontIndex)
    {
        auto controls = d->Controls();
        return frontIndex < controls.size() ? dynamic_cast<T*>(controls[frontIndex]) : nullptr;
    }
    // Puts V at Origin in front of all controls of the current design.
    template <class V>
    static V* place(V* v, TPoint origin)
    {
        v->moveTo(origin.x, origin.y);
        CurrentDesign->insert(v);
        return v;
    }
};

} // namespace dftest
