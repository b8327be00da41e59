#include <gtest/gtest.h>

#include <set>

#include "oracle/hexagram.h"

using namespace oracle;
using Lines = std::array<LineValue, 6>;

TEST(Hexagram, EveryTableCodeIsWellFormedAndUnique)
{
    std::set<int> seen;
    for (int code : KingWenTable) {
        for (int i = 0; i < 6; ++i)
            EXPECT_NE((code >> i) & 1, (code >> (i + 6)) & 1) << "code " << code << " line " << i;
        EXPECT_LT(code, 4096);
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Hexagram, LineValueOperations)
{
    EXPECT_EQ(ChangedValue(6), 7);
    EXPECT_EQ(ChangedValue(9), 8);
    EXPECT_EQ(ChangedValue(7), 7);
    EXPECT_EQ(ChangedValue(8), 8);
    EXPECT_TRUE(IsMoving(6) && IsMoving(9));
    EXPECT_FALSE(IsMoving(7) || IsMoving(8) || IsMoving(0));
    EXPECT_EQ(CodePart(0, 9), 1);
    EXPECT_EQ(CodePart(5, 7), 32);
    EXPECT_EQ(CodePart(2, 6), 256);
    EXPECT_EQ(CodePart(3, 0), 512) << "an uncast line counts as yin";
}

struct Worked {
    Lines lines;
    int code, primary, changed;
};

class HexagramExamples : public ::testing::TestWithParam<Worked> {};

TEST_P(HexagramExamples, CodePrimaryAndChanged)
{
    const Worked& w = GetParam();
    EXPECT_EQ(CodeOf(w.lines), w.code);
    EXPECT_EQ(PrimaryIndex(w.lines), w.primary);
    EXPECT_EQ(ChangedIndex(w.lines), w.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexagramExamples,
    ::testing::Values(Worked{{7, 7, 7, 7, 7, 7}, 63, 0, 0},     // all young yang: nothing changes
                      Worked{{9, 7, 9, 7, 9, 9}, 63, 0, 39},    // only lines 2 and 4 stay yang: hexagram 40
                      Worked{{9, 9, 9, 9, 9, 9}, 63, 0, 1},     // all moving yang becomes all yin
                      Worked{{6, 6, 6, 6, 6, 6}, 4032, 1, 0},   // all moving yin becomes all yang
                      Worked{{8, 8, 8, 8, 8, 8}, 4032, 1, 1},
                      Worked{{7, 8, 8, 8, 7, 8}, 2961, 2, 2},   // hexagram 3
                      Worked{{9, 8, 8, 8, 7, 8}, 2961, 2, 7})); // 3 changes into 8

TEST(Hexagram, UnknownCodeRunsThroughTheTable)
{
    EXPECT_EQ(KingWenIndex(0), 64);
    EXPECT_EQ(KingWenIndex(4095), 64);
}

TEST(Hexagram, TrigramLegend)
{
    // top, middle, bottom; 1 = broken
    EXPECT_EQ(TrigramTable[0].broken, (std::array<int, 3>{1, 1, 1}));  // KUN
    EXPECT_EQ(TrigramTable[2].broken, (std::array<int, 3>{1, 1, 0}));  // DSCHEN: yang at the bottom
    EXPECT_EQ(TrigramTable[5].broken, (std::array<int, 3>{0, 1, 1}));  // GEN: yang on top
    EXPECT_EQ(TrigramTable[7].nameMessage, 47);
    EXPECT_EQ(TrigramTable[7].imageMessage, 57);
}
