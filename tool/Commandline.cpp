#include "Commandline.h"

#include <sstream>
#include <vector>

Tavlo::CmdArgsInterface Commandline::cmdArgs;

const char* const Commandline::version = "0.51a";

void Commandline::Init(int argc, const char* const* argv) {
    cmdArgs.SetBriefDescription(BriefDescription());
    cmdArgs.SetCatchHelp(true);
    cmdArgs.SetCrashOnFail(true);
    RegisterOptions();
    cmdArgs.Parse(argc, argv);
}

Tavlo::CmdArgsInterface& Commandline::Get() {
    return cmdArgs;
}

std::string Commandline::BriefDescription() {
    std::stringstream text;
    text << "Unifold - Another C++ non-binary compiler" << '\n'
         << "Copyright (c) The Unifold authors" << '\n'
         << "v" << version << '\n'
         << "Please note that attempting to compile invalid C++ code will result in undefined "
            "behaviour. Kindly, verify your projects code integrity via any binary compiler.";
    return text.str();
}

void Commandline::RegisterOptions() {
    using Tavlo::DATA_TYPE;
    using Tavlo::ParamConstraint;
    using Words = std::vector<std::string>;

    struct Option {
        const char* key;
        const char* abbreviation;
        const char* description;
        ParamConstraint constraint;
    };
    const ParamConstraint flag = ParamConstraint::TypeSafety(DATA_TYPE::VOID, true);

    // Registration order is the order of the option table users know from the help text.
    const Option options[] = {
        {"--in", "-i",
         "A list of all files to be compiled. #inlcuded Headers will be added automatically.",
         ParamConstraint(true, DATA_TYPE::LIST, Words{}, true, Words{})},
        {"--out", "-o",
         "The name of the compile result files. They will get postfixed with .h and .cpp.",
         ParamConstraint(true, DATA_TYPE::STRING, Words{"out"}, true, Words{})},
        {"--no-sourcemap", nullptr, "Don't include filenames as comments.", flag},
        {"--just-source", nullptr, "Only produce the .cpp file.", flag},
        {"--just-header", nullptr, "Only produce the .h file.", flag},
        {"--stdout", nullptr, "Dump the compile result to stdout instead.", flag},
        {"--version", "-v", "Just print the Unifold version.", flag},
        {"--verbose", nullptr, "Print verbose logs.", flag},
        {"--define", "-D",
         "Define these macros at the beginning of the header file. Format is: -D \"PI 3.14\" "
         "\"HalfPI 1.57\".",
         ParamConstraint(true, DATA_TYPE::LIST, Words{}, false, Words{})},
        {"--filetypes-header", nullptr, "File extensions accepted as C++ headers.",
         ParamConstraint(true, DATA_TYPE::LIST, Words{"h", "hpp", "h++", "hxx"}, true, Words{})},
        {"--filetypes-source", nullptr, "File extensions accepted as C++ source.",
         ParamConstraint(true, DATA_TYPE::LIST, Words{"c", "cpp", "c++", "cxx"}, true, Words{})},
        {"--exclude", "-X",
         "Ignore these files, if given via --in. This doesn't work if they're included via "
         "#include for now.",
         ParamConstraint(true, DATA_TYPE::LIST, Words{}, false, Words{})},
        {"--minify", nullptr, "Minify the code as much as possible, without actually changing it.",
         flag},
        {"--loc", nullptr, "Generate a brief lines-of-code report.", flag},
        {"--dryrun", nullptr, "Compile like usual, but don't write anything.", flag},
        {"--strip-comments", nullptr, "Remove all comments.", flag},
        {"--license-file", "-L",
         "If provided, this file will get dumped as a head-comment in the build result files.",
         ParamConstraint(true, DATA_TYPE::STRING, Words{}, false, Words{})},
    };

    for (const Option& option : options) {
        cmdArgs.RegisterDescription(option.key, option.description);
        cmdArgs.RegisterConstraint(option.key, option.constraint);
        if (option.abbreviation != nullptr) {
            cmdArgs.RegisterAbbreviation(option.abbreviation, option.key);
        }
    }
}
