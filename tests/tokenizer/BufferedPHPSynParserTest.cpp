/*
 * Checks a token list that is scanned on demand and read by offsets from a moving index. The index
 * starts before the first token and can go one place behind the last, where the type is ptNone.
 */
#include "tokenizer/BufferedPHPSynParser.h"

#include <gtest/gtest.h>

namespace kemptor {

TEST(BufferedPHPSynParser, WalksOnceBehindTheLastToken)
{
    TBufferedPHPSynParser List;
    List.LoadFromBuffer("x");

    ASSERT_TRUE(List.Next());
    EXPECT_EQ(List.GetTokenText(), "x");
    EXPECT_EQ(List.GetTokenType(-1), ptNone);
    EXPECT_FALSE(List.Previous());

    ASSERT_TRUE(List.Next());
    EXPECT_EQ(List.GetTokenType(), ptNone);
    EXPECT_EQ(List.GetTokenText(INT32_MAX), "");
    EXPECT_FALSE(List.Next());
    EXPECT_TRUE(List.Previous());
    EXPECT_EQ(List.Index(), 0);
}

TEST(BufferedPHPSynParser, ScansOnlyAsFarAsItIsAsked)
{
    TBufferedPHPSynParser List;
    List.LoadFromBuffer("<?php a \n b;");
    EXPECT_EQ(List.Tokens().Count(), 0);

    List.SetIndex(2);
    EXPECT_EQ(List.NextSignificantType(false), ptEOL);
    // The tag, a blank, the a, a blank and the line break make five; what follows is not scanned
    // yet.
    EXPECT_EQ(List.Tokens().Count(), 5);
    EXPECT_EQ(List.NextSignificantText(true), "b");
    EXPECT_EQ(List.PrevSignificantType(true), ptPHPStart);

    List.Restart();
    EXPECT_EQ(List.Tokens().Count(), 0);
    EXPECT_EQ(List.GetTokenText(1), "<?php");
}

TEST(BufferedPHPSynParser, SkipsOverKinds)
{
    TBufferedPHPSynParser List;
    List.LoadFromBuffer("<?php \n a; \n");

    EXPECT_TRUE(List.SkipTokens({ptNone, ptPHPStart}));
    EXPECT_TRUE(List.SkipBlanks(false));
    EXPECT_EQ(List.Index(), 2);
    EXPECT_TRUE(List.SkipUntil({ptDotComma}));
    EXPECT_EQ(List.Index(), 5);
    EXPECT_EQ(List.NextSignificantType(true), ptNone);
    EXPECT_FALSE(List.SkipUntil({ptComma}));
    // With no comma ahead, the search passes the tokens 6 and 7 and stops behind the last, at 8.
    EXPECT_EQ(List.Index(), 8);
}

TEST(BufferedPHPSynParser, RoundsProgressToTheEvenNeighbour)
{
    TBufferedPHPSynParser List;
    for (const auto& [Script, Percent] : {std::pair{"a<?php ", 12}, std::pair{"abc<?  ", 38}}) {
        List.LoadFromBuffer(Script);
        EXPECT_EQ(List.GetProgress(), 0);
        // From before the first token, offset 2 is the tag, at position 1 or 3. Of 8 bytes, with
        // the end mark, that is 12.5 or 37.5 percent, which go to the even 12 and 38.
        List.GetToken(2);
        EXPECT_EQ(List.GetProgress(), Percent);
    }
}

} // namespace kemptor
