#include "Framework.h"

#include "../ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The system passes no argument word longer than 128 KiB to a program, so a word of 1 MiB is
// handed to the driver in the test's own process (in a child, since the driver ends the process).
namespace {

const std::string mebibyteWord(1 << 20, 'w');

class HugeArgumentWord : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream("m.cpp") << "int m;\n"; }

    /// Runs the whole tool on the words after the program name; ends the process with status 0
    /// when the run ends normally.
    [[noreturn]] static void RunTool(std::vector<std::string> words) {
        words.insert(words.begin(), "Unifold");
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        Framework framework(static_cast<int>(words.size()), argv.data());
        std::exit(0);
    }

    static std::string Read(const std::string& name) {
        std::ifstream stream(name, std::ios::binary);
        std::stringstream bytes;
        bytes << stream.rdbuf();
        return bytes.str();
    }

private:
    const ScratchDirectory scratch{"argument"};
    const WorkingDirectory inScratch{scratch.Path()};
};

} // namespace

TEST_F(HugeArgumentWord, DefineOfOneMebibyteLandsInTheHeader) {
    EXPECT_EXIT(RunTool({"--in", "m.cpp", "--just-header", "-D", mebibyteWord}),
                ::testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(Read("out.h"), "#define " + mebibyteWord + "\n\n#pragma once\n");
}

TEST_F(HugeArgumentWord, InputNameOfOneMebibyteIsAFatalLoadError) {
    const std::string name = mebibyteWord + ".cpp";
    EXPECT_EXIT(RunTool({"--in", name}), ::testing::ExitedWithCode(255),
                "Fatal error: '\\[Module: FileDictionary\\] Failed to load file: './w+\\.cpp': "
                "Fail! Unable to open ifilestream! Path: ./w+\\.cpp'");
    EXPECT_FALSE(std::filesystem::exists("out.h"));
}
