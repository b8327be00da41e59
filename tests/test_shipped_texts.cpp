// The text files the program ships, read through the program's own lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "display/lookup.h"

using namespace display;

namespace {

std::string Read(const std::string& name)
{
    std::ifstream in(std::string(ORAKEL_TEXTS_DIR) + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

bool HasDigit(const std::string& s)
{
    return s.find_first_of("0123456789") != std::string::npos;
}

// Bytes that Windows-1252 leaves undefined, and lone CR or LF.
void ExpectCleanBytes(const std::string& name, const std::string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        ASSERT_FALSE(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) << name << " byte " << i;
        ASSERT_FALSE(c < 0x20 && c != '\r' && c != '\n' && c != '\t') << name << " control byte at " << i;
        if (c == '\r')
            ASSERT_TRUE(i + 1 < t.size() && t[i + 1] == '\n') << name << " lone CR at " << i;
        if (c == '\n')
            ASSERT_TRUE(i > 0 && t[i - 1] == '\r') << name << " lone LF at " << i;
    }
}

const char* const kSets[] = {"1", "2"};

} // namespace

TEST(ShippedTexts, EveryFileIsCleanWindows1252WithCrLf)
{
    for (const char* name : {"IGINGUB1.TXT", "IGINGUB2.TXT", "IGingL1.txt", "IGingL2.txt", "TaoTe.txt", "IGingW.txt"})
        ExpectCleanBytes(name, Read(name));
}

TEST(ShippedTexts, JudgmentSets)
{
    std::set<std::string> allJudgments;
    for (const char* set : kSets) {
        const std::string j = Read(std::string("IGINGUB") + set + ".TXT");
        std::set<std::string> titles;
        for (int index = 0; index < 64; ++index) {
            const Judgment r = FindJudgment(j, index);
            const std::string number = std::to_string(index + 1) + ".";
            EXPECT_EQ(r.title.substr(0, number.size()), number) << "set " << set << " hexagram " << index + 1;
            EXPECT_FALSE(HasDigit(r.title.substr(number.size()))) << r.title;
            ASSERT_GT(r.judgment.size(), 100u) << "set " << set << " hexagram " << index + 1;
            EXPECT_FALSE(HasDigit(r.judgment)) << "set " << set << " hexagram " << index + 1;
            EXPECT_EQ(r.judgment.substr(r.judgment.size() - 2), "\r\n");
            titles.insert(r.title);
            EXPECT_TRUE(allJudgments.insert(r.judgment).second) << "repeated judgment, set " << set << " " << index + 1;
        }
        EXPECT_EQ(titles.size(), 64u);
        const auto preface = ReadPreface(j, 29);
        EXPECT_GE(preface.size(), 10u) << "set " << set;
        for (const auto& line : preface)
            EXPECT_FALSE(HasDigit(line)) << line;
    }
    EXPECT_NE(ReadPreface(Read("IGINGUB1.TXT"), 29), ReadPreface(Read("IGINGUB2.TXT"), 29));
}

TEST(ShippedTexts, LineTextSets)
{
    for (const char* set : kSets) {
        const std::string l = Read(std::string("IGingL") + set + ".txt");
        std::set<std::string> texts;
        for (int entry = 1; entry <= 384; ++entry) {
            const std::string t = FindLineText(l, entry);
            ASSERT_GT(t.size(), 60u) << "set " << set << " entry " << entry;
            EXPECT_FALSE(HasDigit(t)) << "set " << set << " entry " << entry;
            texts.insert(t);
        }
        EXPECT_EQ(texts.size(), 384u) << "set " << set;
        for (int entry : {406, 412}) {
            const std::string t = FindLineText(l, entry);
            EXPECT_GT(t.size(), 60u) << "set " << set << " entry " << entry;
            EXPECT_FALSE(HasDigit(t));
        }
    }
}

TEST(ShippedTexts, TaoTeKing)
{
    const std::string t = Read("TaoTe.txt");
    for (int c = 1; c <= 81; ++c) {
        const std::string chapter = FindTaoChapter(t, c);
        const std::string head = std::to_string(c) + ".";
        ASSERT_EQ(chapter.substr(0, head.size()), head) << "chapter " << c;
        EXPECT_GT(chapter.size(), head.size() + 40) << "chapter " << c;
        EXPECT_FALSE(HasDigit(chapter.substr(head.size()))) << "chapter " << c;
    }
}
