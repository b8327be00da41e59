#include <gtest/gtest.h>

#include "platform/text.h"

TEST(Text, Windows1252BothWays)
{
    // 0x80..0x9F are where Windows-1252 and Latin-1 part ways.
    const std::string bytes = "\x80 \x84\x93\x94 \x96\x97 \x85 \xE4\xF6\xFC\xDF \xC4\xD6\xDC";
    const QString text = platform::ToQString(bytes);
    EXPECT_EQ(text, QStringLiteral("€ „“” –— … äöüß ÄÖÜ"));
    EXPECT_EQ(platform::FromQString(text), bytes);
    EXPECT_EQ(platform::FromQString(QStringLiteral("a\u4E2Db")), "a?b") << "what the code page lacks";
    EXPECT_EQ(platform::ToDisplayText("eins\r\nzwei\r\n"), QStringLiteral("eins\nzwei\n"));
}
