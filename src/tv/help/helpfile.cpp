/*
 * Opens a help file on a stream and hands out its topics. The constructor checks the header and
 * the topic positions and reads the index. Any failure goes through fail, which sets errorCode and
 * drops the index, so every later getTopic returns the no-help page.
 */
#include "tv/help/helpfile.h"

#include "tv/help/helpindex.h"
#include "tv/help/helptopic.h"
#include "tv/help/registerhelp.h"
#include "tv/stream/stream.h"

#include <cstring>
#include <string>

const char* const noHelpText = "No help available in this context.";

namespace {
const char signature[4] = {'F', 'B', 'H', 'F'};
const long headerSize = 12;
}

THelpFile::THelpFile(TStream& s) : stream(&s)
{
    registerHelpTypes();
    if (s.status != stOk) {
        fail();
        return;
    }
    char sig[4];
    s.seek(0);
    s.read(sig, sizeof sig);
    // The header holds 4 signature bytes, a size and the index position, 12 bytes in all. For a
    // 1000-byte file the size may be at most 992, and indexPos must lie in [12, size + 8).
    const long size = s.readLong();
    indexPos = s.readLong();
    // The header's size counts everything after its first 8 bytes; the index
    // lies after the topics, inside that size.
    if (s.status != stOk || std::memcmp(sig, signature, sizeof sig) != 0 || size < headerSize - 8 ||
        size + 8 > s.getSize() || indexPos < headerSize || indexPos >= size + 8) {
        fail();
        return;
    }
    s.seek(indexPos);
    if (s.readWord() != helpIndexType) {
        fail();
        return;
    }
    index = THelpIndex::load(s);
    if (s.status != stOk) {
        fail();
        return;
    }
    // Every topic starts between the header and the index.
    for (int32 p : index->positions)
        if (p != 0 && (p < headerSize || p >= indexPos)) {
            // A position of 0 passes this check, since it marks a topic number without a topic.
            fail();
            return;
        }
}

THelpFile::~THelpFile()
{
    delete index;
    delete stream;
}

void THelpFile::fail()
{
    // A stream error seen earlier is kept as the status.
    if (stream->status == stOk) stream->error(stReadError, 0);
    errorCode = stream->status;
    delete index;
    index = nullptr;
}

THelpTopic* THelpFile::getTopic(ushort context)
{
    if (!ok()) return invalidTopic();
    const long pos = index->position(context);
    if (pos == 0) return invalidTopic();
    stream->seek(pos);
    THelpTopic* topic = nullptr;
    if (stream->readWord() == helpTopicType) topic = THelpTopic::load(*stream);
    if (stream->status != stOk || !topic) {
        // A damaged topic: the rest of the file may still be good.
        delete topic;
        // Clearing the stream's error keeps it usable for later topics; errorCode is left
        // unchanged.
        stream->reset();
        return invalidTopic();
    }
    return topic;
}

THelpTopic* THelpFile::invalidTopic()
{
    auto* topic = new THelpTopic;
    topic->addParagraph("\r " + std::string(noHelpText) + "\r", false);
    return topic;
}
