/*
 * Checks the base scanner through a small derived one: how it passes white space, where a token
 * starts, and that a failed load drops the old content.
 */
#include "tokenizer/SynParser.h"

#include "platform/Files.h"
#include "tests/support/Cases.h"

namespace kemptor {
namespace {

/// Takes numbers with a decimal comma, and leaves white space to the base.
class TNumberScanner : public TSynParser
{
public:
    bool NextToken() override
    {
        // The base moves past the white space first, so that UpdateTokenPos marks the start of the
        // number.
        TSynParser::NextToken();
        UpdateTokenPos();
        return ScanNumber(',');
    }
};

} // namespace

TEST(SynParser, SkipsWhiteSpaceForAScannerThatWantsNone)
{
    TNumberScanner Scanner;
    Scanner.LoadFromBuffer(" 3,14\r\n\t\n\r0x12,5,6");

    ASSERT_TRUE(Scanner.NextToken());
    EXPECT_EQ(Scanner.GetToken(), "3,14");
    ASSERT_TRUE(Scanner.NextToken());
    EXPECT_EQ(Scanner.GetToken(), "0x12,5");
    // CR LF counts as one position, so the number at byte 10 is at 9.
    EXPECT_EQ(Scanner.TokenPos(), 9);
    // The comma left over starts no number.
    EXPECT_FALSE(Scanner.NextToken());
}

TEST(SynParser, HoldsNothingAfterAFailedLoad)
{
    TNumberScanner Scanner;
    Scanner.LoadFromBuffer("1");
    EXPECT_EQ(Scanner.SourceName(), "<MEM>");
    EXPECT_EQ(Scanner.BufferSize(), 2);

    EXPECT_THROW(Scanner.LoadFromFile("/no/such/file"), EReadError);
    EXPECT_EQ(Scanner.SourceName(), "");
    EXPECT_EQ(Scanner.BufferSize(), 0);
    EXPECT_FALSE(Scanner.NextToken());
}

} // namespace kemptor
