// THelpFile: a help file opened for reading. It checks the header and reads
// the index at once; topics are read when asked for.
#pragma once
#include "tv/base/object.h"
#include "tv/base/types.h"

class TStream;
class THelpIndex;
class THelpTopic;

const ushort helpTopicType = 10000, helpIndexType = 10001;

class THelpFile : public TObject {
public:
    // Takes ownership of the stream. A missing or wrong signature, a short
    // file or a damaged index leaves the stream's status not stOk (stReadError
    // when the stream itself saw no error) and status() tells the same.
    explicit THelpFile(TStream& s);
    ~THelpFile() override;
    THelpFile(const THelpFile&) = delete;
    THelpFile& operator=(const THelpFile&) = delete;

    // The topic for a context, owned by the caller. A context without a
    // readable topic (none in the index, or damaged) gives invalidTopic().
    THelpTopic* getTopic(ushort context);
    // A short page saying that there is no help for this context.
    static THelpTopic* invalidTopic();

    int status() const { return errorCode; }
    bool ok() const { return errorCode == 0; }

    TStream* stream;
    THelpIndex* index = nullptr;
    long indexPos = 0;

private:
    void fail();
    int errorCode = 0;
};

extern const char* const noHelpText;
