// TBufStream on real files: open modes, errors, and buffered reads and writes
// checked against a memory stream doing the same operations.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tv/stream/bufstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"
#include "testtypes.h"

namespace fs = std::filesystem;

namespace {

class BufStream : public ::testing::Test {
protected:
    // A temporary directory per process and test name, removed with everything in it after each
    // test.
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("tv_bufstream_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }
    static std::string contents(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        // Reads the whole file as bytes, independently of the stream under test.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

} // namespace

TEST_F(BufStream, OpenMissingFileIsInitErrorWithErrno)
{
    // No open mode creates a missing file: each fails with stInitError and the errno of the failed
    // open, and reads then yield 0.
    for (ushort mode : {stOpenRead, stOpenWrite, stOpen}) {
        TBufStream s(file("missing"), mode, 64);
        EXPECT_EQ(s.status, stInitError) << std::hex << mode;
        EXPECT_EQ(s.errorInfo, ENOENT);
        EXPECT_EQ(s.readWord(), 0);
    }
    EXPECT_FALSE(fs::exists(file("missing")));
}

TEST_F(BufStream, CreateWritesAndTruncatesAnExistingFile)
{
    {
        std::ofstream(file("f"), std::ios::binary) << "old contents here";
    }
    {
        // Create truncates the old file. The 4-byte buffer is smaller than what is written, so the
        // writes spill over more than one buffer.
        TBufStream s(file("f"), stCreate, 4);
        EXPECT_EQ(s.getSize(), 0);
        s.writeStr("new");
        s.writeWord(0x4241);
        EXPECT_EQ(s.status, stOk);
    }
    // writeStr puts a length byte (3) and then the characters; the word 0x4241 comes out low byte
    // first as "AB", 6 bytes in all.
    EXPECT_EQ(contents(file("f")), std::string("\x03new" "AB", 6));
}

TEST_F(BufStream, ReadOnlyRefusesWritesAndWriteOnlyRefusesReads)
{
    {
        std::ofstream(file("f"), std::ios::binary) << "abcd";
    }
    TBufStream r(file("f"), stOpenRead);
    EXPECT_EQ(r.readByte(), 'a');
    // A write on a read-only stream sets stWriteError, and a read on a write-only one sets
    // stReadError.
    r.writeByte('x');
    EXPECT_EQ(r.status, stWriteError);

    TBufStream w(file("f"), stOpenWrite);
    w.readByte();
    EXPECT_EQ(w.status, stReadError);
}

TEST_F(BufStream, ReadPastEndOfFile)
{
    {
        std::ofstream(file("f"), std::ios::binary) << "abc";
    }
    // The file holds three bytes and the buffer is 2 bytes; readLong needs four, so it returns 0
    // with stReadError.
    TBufStream s(file("f"), stOpen, 2);
    EXPECT_EQ(s.readLong(), 0);
    EXPECT_EQ(s.status, stReadError);
}

TEST_F(BufStream, FlushMakesWritesVisibleAndTruncateCuts)
{
    TBufStream s(file("f"), stCreate, 1024);
    s.write("0123456789", 10);
    // Ten bytes fit in the 1024-byte buffer, so the file stays empty until flush.
    EXPECT_EQ(contents(file("f")), "") << "still buffered";
    s.flush();
    EXPECT_EQ(contents(file("f")), "0123456789");
    s.seek(4);
    // Cuts the file at the current position, 4, leaving "0123"; reading a fifth byte then fails.
    s.truncate();
    EXPECT_EQ(s.getSize(), 4);
    EXPECT_EQ(contents(file("f")), "0123");
    s.seek(0);
    char buf[4];
    s.read(buf, 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    s.readByte();
    EXPECT_EQ(s.status, stReadError);
}

TEST_F(BufStream, MixedOperationsMatchAMemoryStream)
{
    // Random seeks, reads, writes and truncations with a tiny buffer; the file
    // must always read back like the same operations on memory.
    for (std::size_t bufSize : {1u, 7u, 64u}) {
        // The seed is taken from the buffer size, so each run repeats the same sequence of
        // operations.
        std::mt19937 rng(unsigned(bufSize) * 7919u);
        const std::string name = file(("mix" + std::to_string(bufSize)).c_str());
        TBufStream f(name, stCreate, bufSize);
        TMemoryStream m;
        for (int step = 0; step < 3000; ++step) {
            const int op = int(rng() % 10);
            const long size = m.getSize();
            if (op < 3) {
                // Seeks may go up to 19 bytes beyond the end.
                const long pos = long(rng() % std::uint32_t(size + 20));
                f.seek(pos);
                m.seek(pos);
            } else if (op < 7) {
                uchar data[40];
                const std::size_t n = rng() % 40;
                for (std::size_t i = 0; i < n; ++i)
                    data[i] = uchar(rng());
                f.write(data, n);
                m.write(data, n);
            } else if (op < 9) {
                uchar a[40], b[40];
                const std::size_t n = rng() % 40;
                // The position is kept so that, after a failed read, both streams can be reset and
                // put back to the same place; status and bytes must agree first.
                const long pos = m.getPos();
                f.read(a, n);
                m.read(b, n);
                ASSERT_EQ(f.status, m.status) << "step " << step;
                ASSERT_EQ(0, std::memcmp(a, b, n)) << "step " << step;
                if (m.status != stOk) {
                    f.reset();
                    m.reset();
                    f.seek(pos);
                    m.seek(pos);
                }
            } else {
                f.truncate();
                m.truncate();
            }
            ASSERT_EQ(f.getPos(), m.getPos()) << "step " << step;
            ASSERT_EQ(f.getSize(), m.getSize()) << "step " << step;
        }
        // The file must match the memory stream's bytes once the buffer is written out.
        f.flush();
        const std::vector<uchar>& want = m.bytes();
        EXPECT_EQ(contents(name), std::string(want.begin(), want.end())) << "buffer " << bufSize;
    }
}

TEST_F(BufStream, ResourceFileOnAFile)
{
    testtypes::registerTestTypes();
    const std::string name = file("dlg.rez");
    {
        // The resource file takes a stream allocated here, whose 16-byte buffer is smaller than
        // the 100-character record.
        TResourceFile rf(new TBufStream(name, stCreate, 16));
        testtypes::TRecord r(3, std::string(100, 'r'));
        rf.put(&r, "DIALOG");
    }
    TBufStream probe(name, stOpen, 512);
    EXPECT_EQ(DetectResourceKind(probe), rkPascal);
    // Detecting the kind must leave the stream at position 0.
    EXPECT_EQ(probe.getPos(), 0);

    TResourceFile rf(new TBufStream(name, stOpenRead, 512));
    ASSERT_EQ(rf.count(), 1);
    TStreamable* p = rf.get("DIALOG");
    auto* r = dynamic_cast<testtypes::TRecord*>(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, std::string(100, 'r'));
    // The object returned by get belongs to the caller.
    delete p;
}
