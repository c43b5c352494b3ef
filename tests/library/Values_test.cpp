/*
 * Checks the five value classes: void, integer, float, string and list. For each it looks at the
 * conversions through the common Value interface, the plain and diagnostic texts, copying and
 * ownership. Conversions are driven by tables in which a factory builds the value and an empty
 * expectation stands for an exception. Numeric limits get their own tests, because narrowing wraps
 * for integers but saturates for floats. The list tests destroy their sources before reading the
 * copies, so that shared pointers would show up.
 */
#include "Tavlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

using namespace Tavlo;

namespace {

using ValueFactory = std::function<std::unique_ptr<Value>()>;

// AddValue copies each element, so the pointers are just borrowed for the call and the caller goes
// on owning what they point to.
std::unique_ptr<Value> MakeList(const std::vector<const Value*>& elements) {
    auto list = std::make_unique<ListValue>();
    for (const Value* element : elements)
        list->AddValue(element);
    return list;
}

// An empty optional means the conversion must throw TavloValueNotConvertibleException.
struct ConversionRow {
    const char* name;
    // A factory instead of a value, because the table is built from an initializer list, which
    // copies its rows and so cannot hold a unique_ptr.
    ValueFactory make;
    std::optional<long long> int64;
    std::optional<int> int32;
    std::optional<long double> float64;
    // Compared as a double despite the 32 in the getter's name.
    std::optional<double> float32;
    std::optional<std::string> text;
    // The size is enough here; the elements are pointers to copies, so comparing them would say
    // nothing about their contents.
    std::optional<std::size_t> listSize;
};

template <class Result, class Getter>
void ExpectConversion(const Value& value, const std::optional<Result>& expected, Getter get,
                      const std::string& what) {
    // Returns early, since reading an empty optional is undefined.
    if (!expected) {
        EXPECT_THROW(get(value), TavloValueNotConvertibleException) << what;
        return;
    }
    // Exact comparison, floats included, so the tables have to give the precisely rounded result.
    EXPECT_EQ(get(value), *expected) << what;
}

} // namespace

TEST(Values, ConvertByTheFixedTable) {
    const StringValue element("a");
    // 4294967301, whose low 32 bits are 5. GetInt32 on an integer keeps just those bits and
    // neither clamps nor throws.
    const long long twoPow32Plus5 = (1LL << 32) + 5;
    // Strings do not turn into numbers, not even "42". A void value gives an empty text and an
    // empty list but no number, while a list gives its elements but no text. 2^53+1 has no exact
    // double and rounds to the even neighbour 9007199254740992; its low 32 bits are 1. Floats are
    // cut toward zero, so -2.9 becomes -2.
    const std::vector<ConversionRow> rows = {
        {"IntValue 5", [] { return std::make_unique<IntValue>(5); }, 5, 5, 5.0L, 5.0, "5", {}},
        {"IntValue -1",
         [] { return std::make_unique<IntValue>(-1); },
         -1,
         -1,
         -1.0L,
         -1.0,
         "-1",
         {}},
        {"IntValue 2^32+5",
         [&] { return std::make_unique<IntValue>(twoPow32Plus5); },
         twoPow32Plus5,
         5,
         static_cast<long double>(twoPow32Plus5),
         static_cast<double>(twoPow32Plus5),
         "4294967301",
         {}},
        {"IntValue 2^53+1 rounds to double",
         [] { return std::make_unique<IntValue>((1LL << 53) + 1); },
         (1LL << 53) + 1,
         1,
         static_cast<long double>((1LL << 53) + 1),
         9007199254740992.0,
         "9007199254740993",
         {}},
        {"FloatValue 2.9",
         [] { return std::make_unique<FloatValue>(2.9L); },
         2,
         2,
         2.9L,
         static_cast<double>(2.9L),
         "2.9",
         {}},
        {"FloatValue -2.9",
         [] { return std::make_unique<FloatValue>(-2.9L); },
         -2,
         -2,
         -2.9L,
         static_cast<double>(-2.9L),
         "-2.9",
         {}},
        {"StringValue 42",
         [] { return std::make_unique<StringValue>("42"); },
         {},
         {},
         {},
         {},
         "42",
         {}},
        {"StringValue empty",
         [] { return std::make_unique<StringValue>(""); },
         {},
         {},
         {},
         {},
         "",
         {}},
        {"ListValue empty", [] { return std::make_unique<ListValue>(); }, {}, {}, {}, {}, {}, 0},
        {"ListValue of a string", [&] { return MakeList({&element}); }, {}, {}, {}, {}, {}, 1},
        {"VoidValue", [] { return std::make_unique<VoidValue>(); }, {}, {}, {}, {}, "", 0},
    };
    for (const ConversionRow& row : rows) {
        // Each row gets its own value, which lives through all six conversions.
        const std::unique_ptr<Value> value = row.make();
        const std::string name = row.name;
        ExpectConversion(
            *value, row.int64, [](const Value& v) { return v.GetInt64(); }, name + " GetInt64");
        ExpectConversion(
            *value, row.int32, [](const Value& v) { return v.GetInt32(); }, name + " GetInt32");
        ExpectConversion(
            *value, row.float64, [](const Value& v) { return v.GetFloat64(); },
            name + " GetFloat64");
        ExpectConversion(
            *value, row.float32, [](const Value& v) { return v.GetFloat32(); },
            name + " GetFloat32");
        ExpectConversion(
            *value, row.text, [](const Value& v) { return v.GetString(); }, name + " GetString");
        ExpectConversion(
            *value, row.listSize, [](const Value& v) { return v.GetList().size(); },
            name + " GetList");
    }
}

TEST(Values, WriteFloatTextInGeneralNotationWithSixDigits) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Six significant digits, trailing zeros dropped, and an exponent once the rounded value
    // reaches a million or falls below 0.0001. 999999 still fits, but 999999.5 rounds up to seven
    // digits and becomes "1e+06"; 0.0001 stays plain while 0.00001 becomes "1e-05". The sign of a
    // NaN is written too, which is why copysign builds a negative one.
    const std::vector<std::pair<long double, std::string>> rows = {
        {2.5L, "2.5"},         {3.0L, "3"},
        {2.0L, "2"},           {0.0L, "0"},
        {0.1L, "0.1"},         {3.14159265L, "3.14159"},
        {100000.0L, "100000"}, {999999.0L, "999999"},
        {999999.5L, "1e+06"},  {1.5e7L, "1.5e+07"},
        {2.5e6L, "2.5e+06"},   {2.345678e6L, "2.34568e+06"},
        {0.0001L, "0.0001"},   {0.00001L, "1e-05"},
        {-0.5L, "-0.5"},       {1e100L, "1e+100"},
        {inf, "inf"},          {-inf, "-inf"},
        {nan, "nan"},          {std::copysign(nan, -1.0L), "-nan"},
    };
    for (const auto& [number, text] : rows) {
        const FloatValue value(number);
        EXPECT_EQ(value.GetString(), text) << "for " << text;
        EXPECT_EQ(value.GetAsOsString(), "FloatValue: " + text);
    }
}

TEST(Values, WriteIntegerTextInPlainBaseTen) {
    // The smallest value is the delicate row: its magnitude does not fit in a long long, so
    // formatting that negates the number first would overflow.
    const std::vector<std::pair<long long, std::string>> rows = {
        {-42, "-42"},
        {0, "0"},
        {std::numeric_limits<long long>::max(), "9223372036854775807"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& [number, text] : rows) {
        EXPECT_EQ(IntValue(number).GetString(), text);
        EXPECT_EQ(IntValue(number).GetAsOsString(), "IntValue: " + text);
    }
}

// A plain cast of an out-of-range float to an integer is undefined in C++, so the range has to be
// tested before the conversion.
TEST(Values, SaturateFloatToIntegerConversionsAndMapNanToZero) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long long int64Max = std::numeric_limits<long long>::max();
    const long long int64Min = std::numeric_limits<long long>::min();
    const int int32Max = std::numeric_limits<int>::max();
    const int int32Min = std::numeric_limits<int>::min();
    struct Row {
        long double number;
        long long int64;
        int int32;
    };
    // The fraction is cut off before the limits matter: 2147483647.9 becomes the largest int and
    // -2147483648.9 the smallest. 2147483648 fits 64 bits but not 32, so GetInt32 has to clamp the
    // float itself; narrowing the 64-bit result would wrap it to -2147483648.
    const std::vector<Row> rows = {
        {1e30L, int64Max, int32Max},
        {-1e30L, int64Min, int32Min},
        {inf, int64Max, int32Max},
        {-inf, int64Min, int32Min},
        {std::numeric_limits<long double>::quiet_NaN(), 0, 0},
        {2147483647.9L, 2147483647, int32Max},
        {2147483648.0L, 2147483648LL, int32Max},
        {-2147483648.9L, -2147483648LL, int32Min},
        {-2147483649.0L, -2147483649LL, int32Min},
        {9223372036854775807.0L, int64Max, int32Max},
        {-9223372036854775808.0L, int64Min, int32Min},
        {-9223372036854775809.0L, int64Min, int32Min},
    };
    for (const Row& row : rows) {
        const FloatValue value(row.number);
        EXPECT_EQ(value.GetInt64(), row.int64) << "for " << value.GetString();
        EXPECT_EQ(value.GetInt32(), row.int32) << "for " << value.GetString();
    }
}

TEST(Values, RoundFloatsBeyondTheDoubleRangeLikeIeee) {
    constexpr double largest = std::numeric_limits<double>::max();
    // nextafter gives the double just below the largest, so the difference is the spacing at the
    // top of the range and half of it is the rounding border. The sums below need a long double
    // with more precision than a double to stay distinct from the largest value.
    const long double halfUnit =
        (static_cast<long double>(largest) - std::nextafter(largest, 0.0)) / 2.0L;
    const double inf = std::numeric_limits<double>::infinity();
    // A quarter of the spacing above the largest double rounds back to it, while exactly half is a
    // tie that goes to the even side and becomes infinity. Values far outside, such as 1e4000,
    // keep their sign.
    const std::vector<std::pair<long double, double>> rows = {
        {1e4000L, inf},
        {-1e4000L, -inf},
        {static_cast<long double>(largest) + halfUnit / 2.0L, largest},
        {-(static_cast<long double>(largest) + halfUnit / 2.0L), -largest},
        {static_cast<long double>(largest) + halfUnit, inf},
        {std::numeric_limits<long double>::infinity(), inf},
        {static_cast<long double>(largest), largest},
        {0.1L, 0.1},
    };
    for (const auto& [number, rounded] : rows)
        EXPECT_EQ(FloatValue(number).GetFloat32(), rounded) << FloatValue(number).GetString();
    // NaN is unequal to itself, so it cannot stand in the table with an equality check.
    EXPECT_TRUE(std::isnan(FloatValue(std::numeric_limits<long double>::quiet_NaN()).GetFloat32()));
}

TEST(Values, NestListTextsInBrackets) {
    const IntValue one(1);
    const StringValue a("a");
    const FloatValue twoAndHalf(2.5L);
    // The inner list is copied into the outer one, so both own their elements separately and can
    // be destroyed in either order.
    const std::unique_ptr<Value> inner = MakeList({&twoAndHalf});
    const std::unique_ptr<Value> outer = MakeList({&one, &a, inner.get()});
    EXPECT_EQ(outer->GetAsOsString(),
              "ListValue: [IntValue: 1, StringValue: a, ListValue: [FloatValue: 2.5]]");
    EXPECT_EQ(ListValue().GetAsOsString(), "ListValue: []");
    EXPECT_EQ(StringValue("").GetAsOsString(), "StringValue: ");
    // Quotes inside a string are written as they are, so the diagnostic text cannot be parsed back
    // without ambiguity.
    EXPECT_EQ(StringValue("x \"y\"").GetAsOsString(), "StringValue: x \"y\"");
    EXPECT_EQ(VoidValue().GetAsOsString(), "VoidValue");
}

// An integer's plain text is "5", but the stream operator writes "IntValue: 5". Code that wants
// the bare value has to call GetString.
TEST(Values, StreamTheDiagnosticTextNotTheValueText) {
    std::ostringstream stream;
    stream << IntValue(5) << "|" << StringValue("s") << "|" << VoidValue();
    EXPECT_EQ(stream.str(), "IntValue: 5|StringValue: s|VoidValue");
}

TEST(Values, DeepcopyKeepsClassAndContents) {
    const StringValue element("e");
    const std::vector<ValueFactory> factories = {
        [] { return std::make_unique<IntValue>(7); },
        [] { return std::make_unique<FloatValue>(0.25L); },
        [] { return std::make_unique<StringValue>("s"); },
        [&] {
            return MakeList({&element, &element});
        },
        [] { return std::make_unique<VoidValue>(); },
    };
    for (const ValueFactory& make : factories) {
        const std::unique_ptr<Value> source = make();
        // Deepcopy hands back a raw pointer that the caller owns, so it is wrapped at once.
        const std::unique_ptr<Value> copy(source->Deepcopy());
        // The copy has to be a separate object; source and copy each have a unique_ptr, which
        // would otherwise delete the same value twice.
        ASSERT_NE(copy.get(), source.get());
        EXPECT_EQ(copy->GetDataType(), source->GetDataType());
        EXPECT_EQ(copy->GetAsOsString(), source->GetAsOsString());
    }
}

TEST(Values, ListsOwnIndependentCopiesOfTheirElements) {
    auto element = std::make_unique<StringValue>("x");
    ListValue list;
    list.AddValue(element.get());
    // Adding the same pointer again makes a second copy, so the list holds two objects with equal
    // contents.
    list.AddValue(element.get());
    const Value* const original = element.get();
    // The source is gone before the list is read; `original` serves for the address comparison and
    // is not dereferenced.
    element.reset();
    // Stops the test before the indexing below if the list is shorter than expected.
    ASSERT_EQ(list.GetList().size(), 2u);
    EXPECT_NE(list.GetList()[0], list.GetList()[1]);
    EXPECT_NE(list.GetList()[0], original);
    EXPECT_EQ(list.GetAsOsString(), "ListValue: [StringValue: x, StringValue: x]");

    auto nested = std::make_unique<ListValue>();
    nested->AddValue(&list);
    // Copying goes down through the levels: the inner list of the copy is a new object, and it
    // still reads correctly after the source is destroyed.
    const std::unique_ptr<Value> copy(nested->Deepcopy());
    const Value* const innerOfSource = nested->GetList()[0];
    nested.reset();
    ASSERT_EQ(copy->GetList().size(), 1u);
    EXPECT_NE(copy->GetList()[0], innerOfSource);
    EXPECT_EQ(copy->GetAsOsString(), "ListValue: [ListValue: [StringValue: x, StringValue: x]]");
}

TEST(Values, VoidValuesShareOneEmptyList) {
    const VoidValue first;
    const VoidValue second;
    // The list comes back by reference, and all void values refer to the same empty one, so the
    // reference does not depend on a particular object.
    EXPECT_EQ(&first.GetList(), &second.GetList());
    EXPECT_EQ(&first.GetList(), &first.GetList());
    EXPECT_TRUE(first.GetList().empty());
}

TEST(Values, OfferTheirStoredValueThroughConversions) {
    const IntValue integer((1LL << 32) + 5);
    const long long wide = integer;
    // The conversion to int wraps in the same way as GetInt32: of 2^32+5 the low 32 bits, 5,
    // remain.
    const int narrow = integer;
    EXPECT_EQ(wide, (1LL << 32) + 5);
    EXPECT_EQ(narrow, 5);
    EXPECT_EQ(integer.GetValue(), (1LL << 32) + 5);

    const FloatValue real(2.5L);
    const long double extended = real;
    const double plain = real;
    EXPECT_EQ(extended, 2.5L);
    EXPECT_EQ(plain, 2.5);
    EXPECT_EQ(real.GetValue(), 2.5L);

    const StringValue text("t");
    const std::string copy = text;
    EXPECT_EQ(copy, "t");
    EXPECT_EQ(text.GetValue(), "t");

    ListValue list;
    list.AddValue(&text);
    // Copies the vector but not the elements. The pointers still belong to the list, so they must
    // not be deleted and become invalid when the list is destroyed.
    const std::vector<Value*> pointers = list;
    EXPECT_EQ(pointers, list.GetValue());
    // Both getters return the same stored vector, not copies of it.
    EXPECT_EQ(&list.GetValue(), &list.GetList());
}

// Written as plain numbers so that reordering the enumeration fails here, even where code using
// its names would still compile.
TEST(Values, ReportTheirTypeNumber) {
    EXPECT_EQ(VoidValue().GetDataType(), 0);
    EXPECT_EQ(IntValue(1).GetDataType(), 1);
    EXPECT_EQ(FloatValue(1).GetDataType(), 2);
    EXPECT_EQ(StringValue("").GetDataType(), 3);
    EXPECT_EQ(ListValue().GetDataType(), 4);
}

// Numbers on either side of the range, -1 as well as 5 and 100, give an empty name instead of an
// error. A mismatch message for an unknown forced type therefore has nothing where the type name
// would be.
TEST(DataType, NamesOnlyTheFiveTypes) {
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "VOID"}, {1, "INT"}, {2, "FLOAT"}, {3, "STRING"},
        {4, "LIST"}, {5, ""},    {100, ""},    {-1, ""},
    };
    for (const auto& [number, text] : rows)
        EXPECT_EQ(DataTypeToString(static_cast<DATA_TYPE>(number)), text) << "for " << number;
}
