// The program's own help source compiles and has a topic for every help
// context that the menu bar and the status line use.
#include "help_compiler.h"
#include "helpc/help_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using talvex::helpc::compileHelp;
using talvex::helpc::THelpSourceFile;

namespace {

// TALVEX_SOURCE_DIR, when set, takes precedence over the directory fixed at build time.
fs::path helpSourceDir()
{
    if (const char* root = std::getenv("TALVEX_SOURCE_DIR"))
        return fs::path(root) / "help";
    return fs::path(TALVEX_HELP_SOURCE_DIR);
}

// The help source files in the order the build compiles them.
std::vector<THelpSourceFile> realSources()
{
    // CMakeLists.txt also ends in .txt, so it is excluded by name.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(helpSourceDir()))
        if (e.path().extension() == ".txt" && e.path().filename() != "CMakeLists.txt")
            files.push_back(e.path());
    // directory_iterator gives no fixed order. Sorting makes the compile order, and with it the
    // numbering of unnumbered topics across files, repeatable.
    std::sort(files.begin(), files.end());
    std::vector<THelpSourceFile> sources;
    for (const auto& f : files) {
        // Binary mode keeps CR bytes exactly as they are in the file.
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        sources.push_back({f.filename().string(), s.str()});
    }
    return sources;
}

// Help contexts of the menu items, the Add menu itself, the change-directory
// dialog, the two mode ranges of the status line, and general help.
const std::vector<int> requiredContexts = {1,  10, 24, 25, 26, 33,  48,  49,  61,  75,  79,  84,  85,  86,
                                           87, 88, 89, 90, 91, 95,  96,  97,  98,  99,  100, 101, 102, 103,
                                           104, 105, 106, 113, 114, 115, 116, 117, 186, 200};

// Help contexts of the fields of the controls' Add/Edit dialogs.
const std::vector<int> fieldContexts = {31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 50,
                                        52, 53, 54, 62, 63, 64, 66, 67, 72, 73, 74, 76, 77, 80, 81, 82, 92, 93,
                                        94, 175};

class RealHelpSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto sources = realSources();
        ASSERT_FALSE(sources.empty()) << "no help source in " << helpSourceDir();
        auto result = compileHelp(sources);
        // Each compiler message becomes its own failure before the assertion, so all of them are
        // reported, not only the first.
        for (const auto& e : result.errors)
            ADD_FAILURE() << e.text();
        ASSERT_TRUE(result.ok());
        image = helpc_test::readHelpFile(result.bytes);
        ASSERT_EQ(image.error, "");
    }
    helpc_test::THelpFileImage image;
};

TEST_F(RealHelpSource, HasTopicForEveryUsedContext)
{
    for (int ctx : requiredContexts) {
        const auto* topic = image.topic(ctx);
        ASSERT_NE(topic, nullptr) << "no topic for help context " << ctx;
        EXPECT_FALSE(topic->paragraphs.empty()) << "empty topic for help context " << ctx;
    }
}

TEST_F(RealHelpSource, HasTopicForEveryFieldOfTheControlDialogs)
{
    for (int ctx : fieldContexts) {
        const auto* topic = image.topic(ctx);
        ASSERT_NE(topic, nullptr) << "no topic for help context " << ctx;
        EXPECT_FALSE(topic->paragraphs.empty()) << "empty topic for help context " << ctx;
    }
}

TEST_F(RealHelpSource, GeneralTopicLinksEveryOtherTopic)
{
    std::set<std::uint32_t> linked;
    // Links are collected as file positions, so a context that shares a topic with a linked name
    // counts as linked. index.at throws on a reference past the end of the index.
    for (const auto& r : image.topic(1)->refs)
        linked.insert(image.index.at(r.topic));
    for (int ctx : requiredContexts) {
        if (ctx != 1) {
            EXPECT_TRUE(linked.count(image.index[ctx])) << "general help does not link context " << ctx;
        }
    }
}

TEST_F(RealHelpSource, EveryTopicLinksSomewhereAndReferencesLandOnText)
{
    // image.topics holds each distinct topic once, so a topic shared by several contexts is
    // checked only once.
    for (const auto& [pos, topic] : image.topics) {
        EXPECT_FALSE(topic.refs.empty()) << "topic at " << pos << " has no cross-reference";
        const std::string text = topic.text();
        for (const auto& r : topic.refs) {
            // Each reference must lie inside the concatenated topic text and contain no '\r', so
            // it stays on one line. Its target number must also resolve to a topic.
            ASSERT_LE(static_cast<std::size_t>(r.offset + r.length), text.size());
            EXPECT_EQ(text.substr(r.offset, r.length).find('\r'), std::string::npos);
            EXPECT_NE(image.topic(r.topic), nullptr);
        }
    }
}

TEST_F(RealHelpSource, UnwrappedLinesFitTheHelpWindow)
{
    for (const auto& [pos, topic] : image.topics)
        for (const auto& p : topic.paragraphs) {
            if (p.wrap)
                continue;
            std::istringstream lines(p.text);
            std::string line;
            // Unwrapped paragraphs are split at '\r', and each resulting line may be at most 72
            // bytes.
            while (std::getline(lines, line, '\r'))
                EXPECT_LE(line.size(), 72u) << "too wide: " << line;
        }
}

}  // namespace
