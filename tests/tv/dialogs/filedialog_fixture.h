// A headless application and a scratch directory tree for the file and
// change-directory dialogs:
//   plan.dlg (5 bytes), Other.DLG, notes.txt, readme, .hidden,
//   Beta/, sub/inner.dlg
// The process's current directory is restored after each test.
#pragma once
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class FileDialogTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        savedCwd = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "tvfiledlgXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = std::filesystem::canonical(pattern).string() + "/";
        write("plan.dlg", "12345");
        write("Other.DLG", "x");
        write("notes.txt", "x");
        write("readme", "x");
        write(".hidden", "x");
        std::filesystem::create_directory(root + "Beta");
        std::filesystem::create_directory(root + "sub");
        write("sub/inner.dlg", "x");
        app = std::make_unique<TApplication>();
    }
    void TearDown() override
    {
        app.reset();
        std::filesystem::current_path(savedCwd);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        HeadlessTest::TearDown();
    }
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(root + name, std::ios::binary) << text;
    }
    // Runs dialog modally on the desktop; the script must end it.
    ushort exec(TView* dialog) { return TProgram::deskTop->execView(dialog); }
    // Text of the whole screen, to look for a message.
    bool screenHas(const std::string& s) const { return term->screenText().find(s) != std::string::npos; }

    std::unique_ptr<TApplication> app;
    std::filesystem::path savedCwd;
    std::string root; // ends with "/"
};
