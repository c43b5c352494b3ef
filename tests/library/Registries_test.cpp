/*
 * Checks the state CmdArgsInterface holds around a parse: descriptions, abbreviations, constraints
 * and stored parameters, along with the ownership of a Parameter's value. The registries treat a
 * repeated key differently: a later description or constraint replaces the earlier one, while an
 * abbreviation keeps its first target. Lookups of absent keys also differ, giving an empty string,
 * a default constraint or, for parameters, an exception. The assertions on copying and moving are
 * settled at compile time, so breaking them stops the build instead of failing a test.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

using namespace Tavlo;

// Neither class may be copied or moved, so code has to pass them by reference or pointer.
static_assert(!std::is_copy_constructible_v<CmdArgsInterface>);
static_assert(!std::is_copy_assignable_v<CmdArgsInterface>);
static_assert(!std::is_move_constructible_v<CmdArgsInterface>);
static_assert(!std::is_move_assignable_v<CmdArgsInterface>);
static_assert(!std::is_copy_constructible_v<Parameter>);
static_assert(!std::is_copy_assignable_v<Parameter>);
static_assert(!std::is_move_constructible_v<Parameter>);
static_assert(!std::is_move_assignable_v<Parameter>);
// Code that only reads an interface reads its brief description too.
static_assert(
    std::is_same_v<decltype(std::declval<const CmdArgsInterface&>().GetBriefDescription()),
                   const std::string&>);

TEST(CmdArgsInterface, StartsEmptyWithBothFlagsOn) {
    CmdArgsInterface cmdArgs;
    EXPECT_TRUE(cmdArgs.GetCatchHelp());
    EXPECT_TRUE(cmdArgs.GetCrashOnFail());
    EXPECT_EQ(cmdArgs.GetBriefDescription(), "");
    EXPECT_EQ(cmdArgs.GetExecutableName(), "");
    EXPECT_FALSE(cmdArgs.HasParam("--in"));
    EXPECT_FALSE(cmdArgs.HasParam(""));
    EXPECT_EQ(cmdArgs.GetDescription("--in"), "");
    // Compares addresses, not texts: a failed lookup returns a reference to one shared string,
    // which stays valid after the call.
    EXPECT_EQ(&cmdArgs.GetDescription("--in"), &Placeholders::g_emptyString);
    EXPECT_EQ(&cmdArgs.GetAbbreviation("-i"), &Placeholders::g_emptyString);
    EXPECT_FALSE(cmdArgs.HasDescription("--in"));
    EXPECT_FALSE(cmdArgs.HasAbbreviation("-i"));
}

TEST(CmdArgsInterface, ReplacesDescriptionsAndClearsThem) {
    CmdArgsInterface cmdArgs;
    cmdArgs.RegisterDescription("--in", "first");
    cmdArgs.RegisterDescription("--in", "second");
    cmdArgs.RegisterDescription("--out", "out");
    EXPECT_EQ(cmdArgs.GetDescription("--in"), "second");
    EXPECT_TRUE(cmdArgs.HasDescription("--in"));
    // Keys are matched with regard to case.
    EXPECT_FALSE(cmdArgs.HasDescription("--IN"));

    cmdArgs.ClearDescription("--in");
    // Clearing a key that was not registered does nothing and leaves the others alone.
    cmdArgs.ClearDescription("--never");
    EXPECT_FALSE(cmdArgs.HasDescription("--in"));
    EXPECT_TRUE(cmdArgs.HasDescription("--out"));
    cmdArgs.ClearDescriptions();
    EXPECT_FALSE(cmdArgs.HasDescription("--out"));
}

TEST(CmdArgsInterface, KeepsTheFirstTargetOfAnAbbreviation) {
    CmdArgsInterface cmdArgs;
    cmdArgs.RegisterAbbreviation("-i", "--in");
    // The second registration is ignored without an error. To change a target, the abbreviation
    // has to be cleared first.
    cmdArgs.RegisterAbbreviation("-i", "--include");
    cmdArgs.RegisterAbbreviation("-o", "--out");
    EXPECT_EQ(cmdArgs.GetAbbreviation("-i"), "--in");
    EXPECT_TRUE(cmdArgs.HasAbbreviation("-i"));
    EXPECT_FALSE(cmdArgs.HasAbbreviation("--in"));

    // Clearing goes by the abbreviation, not by its target, so this call removes nothing.
    cmdArgs.ClearAbbreviation("--in");
    EXPECT_TRUE(cmdArgs.HasAbbreviation("-i"));
    cmdArgs.ClearAbbreviation("-i");
    EXPECT_FALSE(cmdArgs.HasAbbreviation("-i"));
    EXPECT_TRUE(cmdArgs.HasAbbreviation("-o"));
    cmdArgs.ClearAbbreviations();
    EXPECT_FALSE(cmdArgs.HasAbbreviation("-o"));
}

TEST(CmdArgsInterface, StoresConstraintsUnderTheRegistrationKey) {
    CmdArgsInterface cmdArgs;
    ParamConstraint constraint(true, INT, {"3"}, false, {"--b"});
    // Registration overwrites this field in the stored copy with the key it was given, while the
    // caller's object keeps its own text.
    constraint.key = "--elsewhere";
    cmdArgs.RegisterConstraint("--a", constraint);
    EXPECT_EQ(cmdArgs.GetConstraint("--a").key, "--a");
    EXPECT_EQ(cmdArgs.GetConstraint("--a").requiredType, INT);
    EXPECT_EQ(cmdArgs.GetConstraint("--a").defaultValue, std::vector<std::string>{"3"});
    EXPECT_EQ(constraint.key, "--elsewhere");

    // A second registration replaces the constraint as a whole. Nothing is merged, so the default
    // "3" from the first one is gone.
    cmdArgs.RegisterConstraint("--a", ParamConstraint::TypeSafety(LIST, true));
    EXPECT_EQ(cmdArgs.GetConstraint("--a").requiredType, LIST);
    EXPECT_TRUE(cmdArgs.GetConstraint("--a").defaultValue.empty());

    ParamConstraint copy = cmdArgs.GetConstraint("--a");
    // Editing a constraint obtained from the interface does not change the registered one; it has
    // to be registered again.
    copy.required = true;
    EXPECT_FALSE(cmdArgs.GetConstraint("--a").required);
}

TEST(CmdArgsInterface, GivesADefaultConstraintForAnUnregisteredKey) {
    CmdArgsInterface cmdArgs;
    cmdArgs.RegisterConstraint("--a", ParamConstraint(true, INT, {"1"}, true, {"--b"}));
    cmdArgs.ClearConstraint("--a");
    cmdArgs.ClearConstraint("--never");
    // "--a" was registered and cleared, while "--b" was merely named in another key's
    // incompatibility list, which gives it no constraint of its own.
    for (const std::string key : {"--a", "--b"}) {
        const ParamConstraint constraint = cmdArgs.GetConstraint(key);
        EXPECT_FALSE(constraint.constrainType);
        EXPECT_EQ(constraint.requiredType, VOID);
        EXPECT_TRUE(constraint.defaultValue.empty());
        EXPECT_FALSE(constraint.required);
        EXPECT_TRUE(constraint.incompatibleParameters.empty());
        // The empty key tells an absent constraint from a registered one, which carries its own
        // key.
        EXPECT_EQ(constraint.key, "");
    }
    // Registers a constraint whose other fields equal the fallback, so the key is what shows below
    // that clearing worked.
    cmdArgs.RegisterConstraint("--c", ParamConstraint());
    cmdArgs.ClearConstraints();
    EXPECT_EQ(cmdArgs.GetConstraint("--c").key, "");
}

TEST(CmdArgsInterface, ThrowsInvalidKeyForAnAbsentParameter) {
    CmdArgsInterface cmdArgs;
    // Reading an absent key throws and, unlike std::map, does not insert it.
    EXPECT_THROW(cmdArgs["--in"], TavloInvalidKeyException);
    const char* argv[] = {"prog", "--in", "a"};
    cmdArgs.Parse(3, argv);
    EXPECT_EQ(cmdArgs["--in"].GetString(), "a");
    EXPECT_FALSE(cmdArgs.HasParam("--out"));
    EXPECT_THROW(cmdArgs["--out"], TavloInvalidKeyException);
    // Keys keep their leading dashes; the bare name is not found.
    EXPECT_THROW(cmdArgs["in"], TavloInvalidKeyException);
}

TEST(Parameter, OwnsADeepCopyOfItsValue) {
    auto value = std::make_unique<StringValue>("v");
    const Parameter parameter("--key", value.get());
    EXPECT_NE(parameter.GetValue(), value.get());
    // Destroys the source before the parameter is read, so a parameter that merely kept the
    // pointer would be caught here.
    value.reset();
    EXPECT_EQ(parameter.Key(), "--key");
    EXPECT_EQ(parameter.GetValue()->GetAsOsString(), "StringValue: v");
}
