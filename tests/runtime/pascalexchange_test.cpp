// TInputLong and TColoredText records exchanged with the Pascal run-time
// units (src/runtime/pascal) built on Free Vision: both sides store the same
// objects as the same bytes, and each loads what the other stored. The
// Pascal side is the program tests/runtime/pascal/runtimecheck.pas.
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "support/hexbytes.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The three objects runtimecheck.pas makes in MakeExchangeObjects.
struct TExchangeObjects {
    // Stored and loaded in the order a, b, c, which is the order of the records in golden.
    std::unique_ptr<TInputLong> a, b;
    std::unique_ptr<TColoredText> c;
    TExchangeObjects()
    {
        // Bounds (1,2)-(11,3) become origin (1,2) and size (10,1) in the record; no data is set,
        // and the golden record holds the one-character text "0".
        a = std::make_unique<TInputLong>(TRect(1, 2, 11, 3), 6, -5, 300, ilHex | ilBlankEqZero);
        b = std::make_unique<TInputLong>(TRect(0, 0, 12, 1), 11, -1000, 1000, ilDisplayHex);
        // Text, cursor, selection and help context are set after construction so that these stored
        // fields hold nonzero values: curPos 3, selStart 1, selEnd 3, helpCtx 42 (0x2A).
        b->data = "$FF";
        b->curPos = 3;
        b->selStart = 1;
        b->selEnd = 3;
        b->helpCtx = 42;
        // The text keeps its leading 0x03 byte and its carriage return as they are; the record
        // stores the 12 bytes after a length byte 0x0C, then 0x4E as the attribute byte.
        c = std::make_unique<TColoredText>(TRect(2, 1, 20, 3), "\x03Hello\rWorld", 0x4E);
    }
};

// Worked out from the records: type word, TView (22 bytes), then each
// class's own fields.
const std::vector<uchar> golden = {
    // TInputLong a
    0xC7, 0x02,                                     // 711
    0x01, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x01, 0x00, // origin (1,2), size (10,1)
    0x00, 0x00, 0x00, 0x00,                         // cursor
    0x00, 0x20,                                     // growMode, dragMode dmLimitLoY
    0x00, 0x00,                                     // helpCtx
    0x03, 0x00,                                     // state sfVisible, sfCursorVis
    0x05, 0x10,                                     // options ofSelectable, ofFirstClick, ofVersion20
    0x11, 0x01,                                     // eventMask
    0x06, 0x00, 0x00, 0x00, 0x00, 0x00,             // maxLen 6, curPos, firstPos
    0x00, 0x00, 0x00, 0x00,                         // selStart, selEnd
    0x01, '0',                                      // data
    0x00, 0x00,                                     // no validator
    0x03, 0x00,                                     // ilHex, ilBlankEqZero
    0xFB, 0xFF, 0xFF, 0xFF,                         // -5
    0x2C, 0x01, 0x00, 0x00,                         // 300
    // TInputLong b
    0xC7, 0x02,                                     // 711
    0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x00, // origin (0,0), size (12,1)
    0x00, 0x00, 0x00, 0x00,                         // cursor
    0x00, 0x20,                                     // growMode, dragMode
    0x2A, 0x00,                                     // helpCtx 42
    0x03, 0x00, 0x05, 0x10, 0x11, 0x01,             // state, options, eventMask
    0x0B, 0x00, 0x03, 0x00, 0x00, 0x00,             // maxLen 11, curPos 3, firstPos
    0x01, 0x00, 0x03, 0x00,                         // selStart 1, selEnd 3
    0x03, '$', 'F', 'F',                            // data
    0x00, 0x00,                                     // no validator
    0x05, 0x00,                                     // ilHex, ilDisplayHex
    0x18, 0xFC, 0xFF, 0xFF,                         // -1000
    0xE8, 0x03, 0x00, 0x00,                         // 1000
    // TColoredText c
    0x63, 0x02,                                     // 611
    0x02, 0x00, 0x01, 0x00, 0x12, 0x00, 0x02, 0x00, // origin (2,1), size (18,2)
    0x00, 0x00, 0x00, 0x00,                         // cursor
    0x20, 0x20,                                     // growMode gfFixed, dragMode
    0x00, 0x00,                                     // helpCtx
    0x01, 0x00, 0x00, 0x00, 0x11, 0x01,             // state sfVisible, options, eventMask
    0x0C, 0x03, 'H', 'e', 'l', 'l', 'o', 0x0D,      // text
    'W', 'o', 'r', 'l', 'd',                        //
    0x4E};                                          // attribute

// Each test gets both types registered with the stream registry and a new temporary directory for
// the files passed to the Pascal program.
class PascalExchange : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        // Must precede any put or get: the stream writes and reads these classes by their type
        // words, 711 and 611 in the golden bytes.
        registerType<TInputLong>(InputLongType);
        registerType<TColoredText>(ColoredTextType);
        // mkdtemp overwrites the trailing XXXXXX in t's own buffer, so t holds the created path
        // afterwards; the assertion ends SetUp when creation fails.
        std::string t = (fs::temp_directory_path() / "talvex-exchange-XXXXXX").string();
        ASSERT_NE(::mkdtemp(t.data()), nullptr);
        dir = t;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when the directory is missing or
        // cannot be removed.
        fs::remove_all(dir, ec);
    }

    // A fresh set of objects is written into one memory stream; the result is every byte put, in
    // order.
    static std::vector<uchar> storeExchangeObjects()
    {
        TExchangeObjects o;
        TMemoryStream s;
        s.put(o.a.get());
        s.put(o.b.get());
        s.put(o.c.get());
        return s.bytes();
    }

    static std::vector<uchar> readFile(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file; a file that cannot be opened gives an empty vector.
        return std::vector<uchar>(std::istreambuf_iterator<char>(in), {});
    }
    static void writeFile(const fs::path& p, const std::vector<uchar>& bytes)
    {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

#ifdef TALVEX_PASCAL_RUNTIMECHECK
    // Runs the Pascal program; its output goes to output.
    static int runCheck(const std::string& mode, const fs::path& file, std::string& output)
    {
        // The child's stdout and stderr both go to a log beside the stream file, read after the
        // wait, so the Pascal program's messages reach the failure output.
        const fs::path log = file.string() + ".log";
        pid_t pid = ::fork();
        if (pid == 0) {
            FILE* f = std::freopen(log.c_str(), "w", stdout);
            // dup2 points descriptor 2 at the log only when the freopen succeeded.
            if (f) ::dup2(::fileno(stdout), 2);
            const std::string program = TALVEX_PASCAL_RUNTIMECHECK;
            ::execl(program.c_str(), program.c_str(), mode.c_str(), file.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        // A failed fork or wait returns -1, and so does a child ended by a signal; otherwise the
        // exit code is returned, 127 when execl could not start the program.
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        std::ifstream in(log);
        output.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
#endif
};

TEST_F(PascalExchange, CppStoresTheGoldenRecords)
{
    // Comparing hex strings makes a mismatch show both byte lines, so the first differing byte is
    // easy to find.
    EXPECT_EQ(hexBytes(storeExchangeObjects()), hexBytes(golden));
}

TEST_F(PascalExchange, PascalStoresTheGoldenRecordsAndCppLoadsThem)
{
#ifndef TALVEX_PASCAL_RUNTIMECHECK
    GTEST_SKIP() << "Free Pascal or the Free Vision sources were not found at configure time";
#else
    const fs::path file = dir / "pascal.stm";
    std::string output;
    // Write mode makes the Pascal program store its objects in file; its log is shown when it
    // exits nonzero.
    ASSERT_EQ(runCheck("write", file, output), 0) << output;
    const std::vector<uchar> bytes = readFile(file);
    EXPECT_EQ(hexBytes(bytes), hexBytes(golden));

    TMemoryStream s(bytes);
    // Declarators are initialized left to right, so a, b and c take the first, second and third
    // object; the unique_ptrs own them.
    std::unique_ptr<TStreamable> a(s.get()), b(s.get()), c(s.get());
    ASSERT_EQ(s.status, stOk);
    // All bytes must be consumed, so the stream holds no extra record or trailing data.
    EXPECT_EQ(s.getPos(), s.getSize());
    TExchangeObjects want;
    // Both loaded TInputLong objects are checked against the expected object built the same way,
    // over the fields listed below.
    for (auto [got, expected] : {std::pair{a.get(), want.a.get()}, std::pair{b.get(), want.b.get()}}) {
        auto* l = dynamic_cast<TInputLong*>(got);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->origin.x, expected->origin.x);
        EXPECT_EQ(l->size.x, expected->size.x);
        EXPECT_EQ(l->helpCtx, expected->helpCtx);
        EXPECT_EQ(l->options, expected->options);
        EXPECT_EQ(l->maxLen, expected->maxLen);
        EXPECT_EQ(l->data, expected->data);
        EXPECT_EQ(l->curPos, expected->curPos);
        EXPECT_EQ(l->selStart, expected->selStart);
        EXPECT_EQ(l->selEnd, expected->selEnd);
        // The record's zero word for "no validator" must load as no validator.
        EXPECT_EQ(l->getValidator(), nullptr);
        EXPECT_EQ(l->ilOptions, expected->ilOptions);
        EXPECT_EQ(l->lLim, expected->lLim);
        EXPECT_EQ(l->uLim, expected->uLim);
    }
    auto* t = dynamic_cast<TColoredText*>(c.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, want.c->text);
    EXPECT_EQ(t->attr, want.c->attr);
    EXPECT_EQ(t->growMode, want.c->growMode);
    EXPECT_EQ(t->size.y, want.c->size.y);
#endif
}

TEST_F(PascalExchange, PascalLoadsWhatCppStores)
{
#ifndef TALVEX_PASCAL_RUNTIMECHECK
    GTEST_SKIP() << "Free Pascal or the Free Vision sources were not found at configure time";
#else
    const fs::path file = dir / "cpp.stm";
    writeFile(file, storeExchangeObjects());
    std::string output;
    // Read mode makes the Pascal program load the C++ bytes and do its own checks; only exit code
    // 0 counts as success.
    EXPECT_EQ(runCheck("read", file, output), 0) << output;
#endif
}

}
