// Writes the seed corpus of the fuzz targets: valid object streams and
// resource files (plain, behind an executable image, after a foreign block).
#include <cstdio>
#include <string>

#include "fuzztypes.h"
#include "tv/collections/collection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"

using namespace fuzztypes;

namespace {

// The result is true only if every byte was written and fclose succeeded; fclose is checked
// because buffered data can fail to write when the file closes.
bool save(const std::string& path, const std::vector<uchar>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The inner group gives a nested owner, so stored peer references must be resolved against the
// right group.
TStreamable* sampleGroup()
{
    auto* g = new TGroup;
    auto* label = new TLink;
    label->text = "~N~ame";
    auto* rec = new TRecord;
    rec->value = 7;
    rec->text = "input";
    label->link = rec; // refers forward to a later sub-view
    auto* inner = new TGroup;
    auto* innerRec = new TRecord;
    innerRec->text = "inner";
    inner->subs.push_back(innerRec);
    g->subs = {label, rec, inner};
    return g;
}

TStreamable* sampleStrings()
{
    auto* c = new TStringCollection(5, 10);
    for (const char* s : {"one", "two", "three", ""})
        c->insert(TStringCollection::newStr(s));
    return c;
}

TStreamable* sampleObjects()
{
    // Because shouldDelete is set, deleting the collection also deletes its items; it holds a
    // record, a null entry and a nested string collection.
    auto* c = new TCollection(4, 4);
    c->shouldDelete = true;
    auto* r = new TRecord;
    r->value = -1;
    c->insert(r);
    c->insert(nullptr);
    c->insert(sampleStrings());
    return c;
}

std::vector<uchar> stringListRecord()
{
    // type 52: 12 bytes of strings, entries {10, 2, 0} and {20, 1, 8}.
    const unsigned char b[] = {0x34, 0x00, 0x0C, 0x00, 3, 'O', 'n', 'e', 3, 'T', 'w', 'o', 3, 'X', 'y', 'z',
                               0x02, 0x00, 10, 0, 2, 0, 0, 0, 20, 0, 1, 0, 8, 0};
    return std::vector<uchar>(b, b + sizeof b);
}

std::vector<uchar> streamOf(TStreamable* obj)
{
    TMemoryStream s;
    s.put(obj);
    // put has already serialised the object, so the object is deleted before its bytes are
    // returned.
    delete obj;
    return s.bytes();
}

std::vector<uchar> resourceFile(std::vector<uchar> prefix)
{
    // The prefix bytes come first, and the resource file is written after them.
    TMemoryStream s(std::move(prefix));
    {
        TResourceFile rf(&s, false);
        TStreamable* g = sampleGroup();
        TStreamable* c = sampleObjects();
        rf.put(g, "DIALOG");
        rf.put(c, "ITEMS");
        delete g;
        delete c;
    }
    return s.bytes();
}

std::vector<uchar> mzImage(int size)
{
    // size must be at least 5 to hold the header bytes.
    std::vector<uchar> v(std::size_t(size), 0);
    v[0] = 'M';
    v[1] = 'Z';
    // These are the DOS MZ fields for bytes in the last 512-byte page (16-bit) and the page count.
    // For 700: 700 % 512 = 188, the high byte is 0, and (700 + 511) / 512 = 2 pages.
    v[2] = uchar(size % 512);
    v[3] = uchar((size % 512) >> 8);
    v[4] = uchar((size + 511) / 512);
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    // save does not create directories, so get/ and resfile/ must already exist.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR (with get/ and resfile/ inside)\n", argv[0]);
        return 2;
    }
    // The types must be registered before put can write them.
    registerAll();
    const std::string dir = argv[1];
    bool ok = true;
    // Using &= means every file is still tried after a failure.
    ok &= save(dir + "/get/group.bin", streamOf(sampleGroup()));
    ok &= save(dir + "/get/strings.bin", streamOf(sampleStrings()));
    ok &= save(dir + "/get/objects.bin", streamOf(sampleObjects()));
    ok &= save(dir + "/get/stringlist.bin", stringListRecord());
    ok &= save(dir + "/resfile/plain.rez", resourceFile({}));
    ok &= save(dir + "/resfile/behind-image.rez", resourceFile(mzImage(700)));
    const unsigned char foreign[] = {'F', 'B', 'X', 'Y', 4, 0, 0, 0, 1, 2, 3, 4};
    ok &= save(dir + "/resfile/after-block.rez", resourceFile(std::vector<uchar>(foreign, foreign + sizeof foreign)));
    const unsigned char cpp[] = {'F', 'B', 'P', 'R', 14, 0, 0, 0, 12, 0, 0, 0, 0x02, '['};
    // These bytes are written as they are, not through TResourceFile.
    ok &= save(dir + "/resfile/cpp.rez", std::vector<uchar>(cpp, cpp + sizeof cpp));
    if (!ok) {
        std::fprintf(stderr, "cannot write the seed corpus under %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
