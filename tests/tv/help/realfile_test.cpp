// The help file the build compiles from the program's help source.
#include "tv/help/help.h"
#include "tv/stream/bufstream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The test runs only against a built help file. It skips when the binary directory is not given or
// the file is missing, so a plain unit-test run still passes.
TEST(RealHelpFile, EveryTopicLoads)
{
    const char* dir = std::getenv("TALVEX_BINARY_DIR");
    if (!dir) GTEST_SKIP() << "TALVEX_BINARY_DIR is not set";
    const std::string path = std::string(dir) + "/TALHLP.HLP";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " has not been built";

    std::unique_ptr<THelpFile> file(new THelpFile(*new TBufStream(path, stOpenRead)));
    // On failure the stream status is printed to show why the file did not open.
    ASSERT_TRUE(file->ok()) << "status " << file->status();

    std::unique_ptr<THelpTopic> first(file->getTopic(1));
    // Topic 1 must be a real topic, not the text given for a missing context, and must not lay out
    // as a single empty line at the viewer's width of 46.
    EXPECT_EQ(first->text().find(noHelpText), std::string::npos);
    ASSERT_GT(first->numLines(46), 0);
    EXPECT_FALSE(first->getLine(0, 46).empty() && first->numLines(46) == 1);

    // Context 0 is skipped, and contexts whose index position is 0 have no topic.
    for (int ctx = 1; ctx < file->index->count(); ++ctx) {
        if (file->index->position(ctx) == 0) continue;
        SCOPED_TRACE(ctx);
        std::unique_ptr<THelpTopic> topic(file->getTopic(static_cast<ushort>(ctx)));
        EXPECT_EQ(topic->text().find(noHelpText), std::string::npos);
        // Reading a topic must leave the file's stream in stOk.
        EXPECT_EQ(file->stream->status, stOk);
        // Every reference leads to a topic of the file.
        for (const TCrossRef& r : topic->crossRefs()) EXPECT_NE(file->index->position(r.ref), 0) << r.ref;
    }
}

}
