/*
 * Registers three parameters, parses the command line and reads the values back by type. The rules
 * are registered before Parse so that they are in place when the words are read. The name and the
 * count carry default words and are read without a presence check, while the tags have none.
 */
#include <Tavlo/Tavlo.h>

#include <iostream>

// Prints what Tavlo parsed, one line per parameter, so the caller can compare the exact text.
int main(const int argc, char** argv) {
    Tavlo::CmdArgsInterface arguments;
    arguments.SetBriefDescription("Tavlo consumer");
    arguments.RegisterDescription("--name", "Who to greet.");
    // In order: force the type, the type, default words, required, incompatible parameters.
    arguments.RegisterConstraint("--name",
                                 Tavlo::ParamConstraint(true, Tavlo::STRING, {"world"}, true, {}));
    arguments.RegisterAbbreviation("-n", "--name");
    arguments.RegisterDescription("--count", "How often.");
    arguments.RegisterConstraint("--count",
                                 Tavlo::ParamConstraint(true, Tavlo::INT, {"1"}, false, {}));
    arguments.RegisterDescription("--tags", "Any words.");
    arguments.RegisterConstraint("--tags", Tavlo::ParamConstraint::TypeSafety(Tavlo::LIST, true));
    arguments.Parse(argc, argv);

    std::cout << "name: " << arguments["--name"].GetString() << '\n';
    std::cout << "count: " << arguments["--count"].GetInt64() << '\n';
    // Asks first, because this parameter is optional and has no default.
    if (arguments.HasParam("--tags")) {
        for (const Tavlo::Value* const tag : arguments["--tags"].GetList()) {
            // The list holds pointers, so printing tag itself would show an address.
            std::cout << "tag: " << *tag << '\n';
        }
    }
    return 0;
}
