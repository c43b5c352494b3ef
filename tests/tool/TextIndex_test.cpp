#include "HashSlots.h"
#include "TextIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

TEST(TextIndex, FindsEachTextStoredAndNoOther) {
    TextIndex index;
    // Prefixes of each other, a NUL byte inside a text, the empty text and a long one.
    const std::vector<std::string> texts = {
        "./a.h",
        "./a.hpp",
        "./a",
        "./",
        std::string("./x\0.h", 6),
        std::string("./x", 3),
        "",
        std::string(300, 'k'),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(index.Insert(texts[i], i)) << i;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(index.Find(texts[i]), i) << i;
    }
    for (const std::string& absent :
         std::vector<std::string>{"./a.hp", "./b.h", "a.h", std::string(299, 'k')}) {
        EXPECT_EQ(index.Find(absent), TextIndex::npos) << absent;
    }
}

TEST(TextIndex, KeepsTheFirstNumberOfATextStoredTwice) {
    TextIndex index;
    EXPECT_TRUE(index.Insert("./a.h", 4));
    EXPECT_FALSE(index.Insert(std::string("./a.h"), 9));
    EXPECT_EQ(index.Find("./a.h"), 4u);
}

// Growing moves every entry to a new slot and the arena to new memory; all must still be found.
TEST(TextIndex, FindsEveryTextAfterGrowingManyTimes) {
    TextIndex index;
    const std::size_t count = 20000;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(index.Insert("./src/m" + std::to_string(i) + ".h", i));
    }
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(index.Find("./src/m" + std::to_string(i) + ".h"), i);
        ASSERT_EQ(index.Find("./src/m" + std::to_string(i) + ".hpp"), TextIndex::npos);
    }
    index.Clear();
    EXPECT_EQ(index.Find("./src/m1.h"), TextIndex::npos);
    EXPECT_TRUE(index.Insert("./src/m1.h", 7));
    EXPECT_EQ(index.Find("./src/m1.h"), 7u);
}

// Keys whose hashes agree, or agree in the bits that pick a slot or that a slot keeps (the low
// 32), share a run of slots: the owner's test tells them apart.
TEST(HashSlots, TellsApartNumbersOfEqualAndNearHashes) {
    HashSlots slots;
    const std::size_t highBit = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);
    const std::vector<std::size_t> hashes = {
        5, 5, 5, 5 + 16, 5 + 1024, 6, 0, ~std::size_t(0), 5 + highBit, 0xFFFFFFFFu};
    for (std::size_t number = 0; number < hashes.size(); ++number) {
        slots.Insert(hashes[number], number);
    }
    for (std::size_t number = 0; number < hashes.size(); ++number) {
        EXPECT_EQ(slots.Find(hashes[number],
                             [number](const std::size_t candidate) { return candidate == number; }),
                  number);
    }
    EXPECT_EQ(slots.Find(5, [](std::size_t) { return false; }), HashSlots::npos);
    EXPECT_EQ(slots.Find(7, [](std::size_t) { return true; }), HashSlots::npos);
    slots.Clear();
    EXPECT_EQ(slots.Find(5, [](std::size_t) { return true; }), HashSlots::npos);
}
