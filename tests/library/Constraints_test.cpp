/*
 * Pins Tavlo's constraint record and its exception types. The constraint cases build a
 * ParamConstraint in its different forms and read the public fields back. The exception cases
 * compare complete messages, first through What, then after a catch by base class, and finally
 * through the standard what. Wording, punctuation and line breaks are therefore part of what
 * callers can rely on, and the last case fixes which types derive from which.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace Tavlo;

// VOID makes no demand here, because constrainType is false; the two fields have to be read
// together.
TEST(ParamConstraint, DefaultsToAnUnforcedOptionalVoidParameter) {
    const ParamConstraint constraint;
    EXPECT_FALSE(constraint.constrainType);
    EXPECT_EQ(constraint.requiredType, VOID);
    EXPECT_TRUE(constraint.defaultValue.empty());
    EXPECT_FALSE(constraint.required);
    EXPECT_TRUE(constraint.incompatibleParameters.empty());
    EXPECT_TRUE(constraint.key.empty());
}

// The type comes first here, while the constructor takes the flag first. The fields that the
// factory has no argument for keep the values of a default constraint.
TEST(ParamConstraint, TypeSafetyTakesTheTypeBeforeTheFlag) {
    const ParamConstraint constraint = ParamConstraint::TypeSafety(LIST, true);
    EXPECT_TRUE(constraint.constrainType);
    EXPECT_EQ(constraint.requiredType, LIST);
    EXPECT_TRUE(constraint.defaultValue.empty());
    EXPECT_FALSE(constraint.required);
    EXPECT_TRUE(constraint.incompatibleParameters.empty());
    EXPECT_TRUE(constraint.key.empty());
}

// The arguments are the force flag, the type, the default words, the required flag and the
// incompatible parameters. The key has no place among them and stays empty until it is set
// separately.
TEST(ParamConstraint, FiveArgumentFormSetsAllButTheKey) {
    const ParamConstraint constraint(true, STRING, {"out"}, true, {});
    EXPECT_TRUE(constraint.constrainType);
    EXPECT_EQ(constraint.requiredType, STRING);
    EXPECT_EQ(constraint.defaultValue, std::vector<std::string>{"out"});
    EXPECT_TRUE(constraint.required);
    EXPECT_TRUE(constraint.incompatibleParameters.empty());
    EXPECT_TRUE(constraint.key.empty());

    // A second set of values, with the flags false and two names, also shows that the list keeps
    // its order.
    const ParamConstraint withIncompatibilities(false, INT, {}, false, {"--a", "--b"});
    EXPECT_EQ(withIncompatibilities.incompatibleParameters,
              (std::vector<std::string>{"--a", "--b"}));
}

// Grows one list of the copy and clears the other, then expects the source to be unchanged. Copies
// that shared their vectors would fail here.
TEST(ParamConstraint, CopiesOwnTheirLists) {
    const ParamConstraint source(false, VOID, {"x"}, false, {"--y"});
    ParamConstraint copy = source;
    copy.defaultValue.push_back("z");
    copy.incompatibleParameters.clear();
    EXPECT_EQ(source.defaultValue, std::vector<std::string>{"x"});
    EXPECT_EQ(source.incompatibleParameters, std::vector<std::string>{"--y"});
}

TEST(TavloExceptions, BuildTheirMessagesExactly) {
    // Each row holds a function that returns the message, so unrelated exception classes fit into
    // one table. A description that is not empty adds a second line with the key, an arrow and the
    // text. The two incompatibility rows swap their keys to show that the first argument is named
    // first.
    const std::vector<std::pair<std::function<std::string()>, std::string>> rows = {
        {[] { return TavloConstraintTypeMissmatch("--in", LIST, INT, "").What(); },
         "Cannot convert parameter --in to type LIST. You supplied type: INT."},
        {[] { return TavloConstraintTypeMissmatch("--out", STRING, LIST, "Output name").What(); },
         "Cannot convert parameter --out to type STRING. You supplied type: LIST.\n"
         "--out   => Output name"},
        {[] {
             // The numbers 9 and -1 have no type name. The message is still built, with nothing
             // where each name would stand.
             return TavloConstraintTypeMissmatch("--x", static_cast<DATA_TYPE>(9),
                                                 static_cast<DATA_TYPE>(-1), "")
                 .What();
         },
         "Cannot convert parameter --x to type . You supplied type: ."},
        {[] { return TavloConstraintMissingValue("--in", "").What(); },
         "Missing required parameter --in."},
        {[] { return TavloConstraintMissingValue("--in", "Input files").What(); },
         "Missing required parameter --in.\n--in   => Input files"},
        {[] { return TavloConstraintIncompatibleParameters("--a", "--b").What(); },
         "Parameter \"--a\" is NOT compatible with parameter \"--b\"!"},
        {[] { return TavloConstraintIncompatibleParameters("--b", "--a").What(); },
         "Parameter \"--b\" is NOT compatible with parameter \"--a\"!"},
        {[] { return TavloInvalidKeyException().What(); }, ""},
        {[] { return TavloValueNotConvertibleException().What(); }, ""},
        {[] { return TavloConstraintException().What(); }, ""},
        {[] { return TavloException().What(); }, ""},
    };
    for (const auto& [build, message] : rows)
        EXPECT_EQ(build(), message);
}

// A handler for a base class must still see the full text of the derived failure.
TEST(TavloExceptions, CarryTheirMessageThroughBaseClassesAndCopies) {
    try {
        throw TavloConstraintMissingValue("--in", "Input files");
    } catch (const TavloConstraintException& failure) {
        EXPECT_EQ(failure.What(), "Missing required parameter --in.\n--in   => Input files");
        // This copy keeps only the base part of the object, so the message must be stored in
        // TavloConstraintException or above it to survive.
        const TavloConstraintException copy(failure);
        EXPECT_EQ(copy.What(), failure.What());
    }
    try {
        throw TavloConstraintIncompatibleParameters("--a", "--b");
    } catch (const TavloException& failure) {
        EXPECT_EQ(failure.What(), "Parameter \"--a\" is NOT compatible with parameter \"--b\"!");
    }
    EXPECT_THROW(throw TavloConstraintTypeMissmatch("--k", INT, STRING, ""), std::exception);
}

// Catches every row as std::exception, so the text can come only from an overridden what. The
// standard base class alone would answer with text of the implementation's choosing.
TEST(TavloExceptions, AnswerTheStandardQueryWithTheirMessage) {
    const std::vector<std::pair<std::function<void()>, std::string>> rows = {
        {[] { throw TavloConstraintTypeMissmatch("--out", STRING, LIST, "Output name"); },
         "Cannot convert parameter --out to type STRING. You supplied type: LIST.\n"
         "--out   => Output name"},
        {[] { throw TavloConstraintMissingValue("--in", ""); }, "Missing required parameter --in."},
        {[] { throw TavloConstraintIncompatibleParameters("--a", "--b"); },
         "Parameter \"--a\" is NOT compatible with parameter \"--b\"!"},
        {[] { throw TavloInvalidKeyException(); }, ""},
        {[] { throw TavloValueNotConvertibleException(); }, ""},
    };
    for (const auto& [raise, message] : rows) {
        try {
            raise();
            // Reached only if raise returns. Without this line, a row that throws nothing would
            // pass unnoticed.
            ADD_FAILURE() << "nothing thrown for " << message;
        } catch (const std::exception& failure) {
            EXPECT_EQ(std::string(failure.what()), message);
        }
    }
}

TEST(TavloExceptions, FormTheFamilyTree) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument. The trait also accepts private bases, so it is the throwing cases above
    // that show the handlers work.
    EXPECT_TRUE((std::is_base_of_v<std::exception, TavloException>));
    EXPECT_TRUE((std::is_base_of_v<TavloException, TavloValueNotConvertibleException>));
    EXPECT_TRUE((std::is_base_of_v<TavloException, TavloInvalidKeyException>));
    EXPECT_TRUE((std::is_base_of_v<TavloException, TavloConstraintException>));
    EXPECT_TRUE((std::is_base_of_v<TavloConstraintException, TavloConstraintTypeMissmatch>));
    EXPECT_TRUE((std::is_base_of_v<TavloConstraintException, TavloConstraintMissingValue>));
    EXPECT_TRUE(
        (std::is_base_of_v<TavloConstraintException, TavloConstraintIncompatibleParameters>));
}
