/*
 * Walks the chain of 8-byte headers from offset 0 to find the resource header, then reads the
 * first index word to tell the C++ format from Pascal. It also turns both checks into refusal
 * messages. Each helper seeks as it goes; DetectResourceKind returns the stream to position 0.
 */
#include "tv/stream/resourcekind.h"

#include <cstring>

#include "tv/stream/stream.h"

bool findResourceHeader(TStream& s, long& base)
{
    base = 0;
    if (s.status != stOk)
        return false;
    const long long size = s.getSize();
    long long at = 0;
    for (;;) {
        base = long(at);
        // With fewer than 8 bytes left no header can be read. base keeps this offset so that a new
        // resource part can start here.
        if (at > size - 8)
            return false;
        s.seek(long(at));
        uchar h[8];
        s.read(h, sizeof h);
        if (s.status != stOk)
            return false;
        long long next;
        if (h[0] == 'M' && h[1] == 'Z') {
            const int lastPageBytes = h[2] | (h[3] << 8);
            const int pageCount = h[4] | (h[5] << 8);
            // An image spans pageCount 512-byte pages, less the unused tail of the last one. With
            // 3 pages and lastPageBytes 100, (-100)&511 is 412, so it ends at 1536-412 = 1124.
            // With lastPageBytes 0 the last page is full, giving 1536.
            next = at + (long long)pageCount * 512 - ((-lastPageBytes) & 511);
        } else if (h[0] == 'F' && h[1] == 'B') {
            if (h[2] == 'P' && h[3] == 'R')
                return true;
            const int32 length = int32(uint32(h[4]) | (uint32(h[5]) << 8) | (uint32(h[6]) << 16) |
                                       (uint32(h[7]) << 24));
            // The length counts the bytes after the 8-byte block header.
            next = at + length + 8;
        } else {
            return false;
        }
        if (next < at + 8)
            return false; // a block shorter than its own header is damage
        at = next;
    }
}

int DetectResourceKind(TStream& s)
{
    long base;
    int kind = rkNone;
    if (findResourceHeader(s, base)) {
        kind = rkPascal;
        // Only what lies inside the file is read: a header cut before its
        // index position, or an index outside the file, counts as Pascal.
        if ((long long)base + 12 <= s.getSize()) {
            s.seek(base + 8);
            const long long index = (long long)base + s.readLong();
            if (s.status == stOk && index >= 0 && index + 2 <= s.getSize()) {
                s.seek(long(index));
                // 0x5B02 read little-endian is the byte 0x02 followed by '[', which opens a framed
                // C++ index.
                if (s.readWord() == 0x5B02)
                    kind = rkCpp;
            }
        }
    }
    s.seek(0);
    return kind;
}

std::string resourceTargetProblem(const std::string& name, TStream& s, bool pascal)
{
    char head[4] = {};
    const long size = s.getSize();
    s.seek(0);
    if (size >= 4) s.read(head, 4);
    const bool resources = size >= 4 && std::memcmp(head, "FBPR", 4) == 0;
    const bool executable = size >= 2 && head[0] == 'M' && head[1] == 'Z';
    const int kind = DetectResourceKind(s);
    if (!resources && !executable) return name + " exists and is not a resource or EXE file";
    if (pascal && kind == rkCpp) return "Cannot write Pascal resource to C++ resource file";
    if (!pascal && kind == rkPascal) return "Cannot write C++ resource to Pascal resource file";
    return {};
}
