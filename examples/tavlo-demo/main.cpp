// A small program that reads its command line through Tavlo. Try:
//   tavlo-demo --name World -r 3 --scale 1.5 --tags a b c
//   tavlo-demo --help
#include <Tavlo/Tavlo.h>

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    Tavlo::CmdArgsInterface cmdArgs;
    cmdArgs.SetBriefDescription("Greets someone a few times.");

    cmdArgs.RegisterDescription("--name", "Whom to greet.");
    cmdArgs.RegisterConstraint("--name", Tavlo::ParamConstraint(true, Tavlo::STRING, {}, true, {}));

    cmdArgs.RegisterDescription("--repeat", "How often to greet.");
    cmdArgs.RegisterConstraint("--repeat",
                               Tavlo::ParamConstraint(true, Tavlo::INT, {"1"}, false, {}));
    cmdArgs.RegisterAbbreviation("-r", "--repeat");

    cmdArgs.RegisterDescription("--scale", "A factor, printed back.");
    cmdArgs.RegisterConstraint("--scale", Tavlo::ParamConstraint::TypeSafety(Tavlo::FLOAT, true));

    cmdArgs.RegisterDescription("--tags", "Any number of words.");
    cmdArgs.RegisterConstraint("--tags", Tavlo::ParamConstraint::TypeSafety(Tavlo::LIST, true));

    cmdArgs.RegisterDescription("--quiet", "Print nothing but the greetings.");
    cmdArgs.RegisterConstraint("--quiet",
                               Tavlo::ParamConstraint(true, Tavlo::VOID, {}, false, {"--tags"}));

    // Constraint failures print the help text and an error line, then end the process; an
    // unconvertible number arrives here as std::runtime_error.
    try {
        cmdArgs.Parse(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }

    const std::string name = cmdArgs["--name"].GetString();
    const long long repeat = cmdArgs["--repeat"].GetInt64();
    for (long long i = 0; i < repeat; ++i)
        std::cout << "Hello, " << name << "!\n";
    if (cmdArgs.HasParam("--quiet"))
        return 0;

    std::cout << "executable: " << cmdArgs.GetExecutableName() << "\n";
    if (cmdArgs.HasParam("--scale"))
        std::cout << "scale: " << cmdArgs["--scale"].GetString() << "\n";
    if (cmdArgs.HasParam("--tags")) {
        for (const Tavlo::Value* tag : cmdArgs["--tags"].GetList())
            std::cout << "tag: " << *tag << "\n";
    }
    return 0;
}
