/*
 * Checks how enumerator names become lower-case words: the lambda fixes '-' as the separator, and
 * each table row holds a label, a name and the words expected.
 */
#include "common/EnumUtils.h"

#include "tests/support/Cases.h"

namespace kemptor {

// In "kmoABC1" the C starts a word because no capital follows it.
TEST(EnumNameToWords, CutsAtCapitals)
{
    ExpectResults([](std::string_view Name) { return EnumNameToWords(Name, '-'); },
                  {
                      {"plain words", "kmoSpaceAfterIf", "space-after-if"},
                      {"an abbreviation inside", "kmoForceLargePHPCodeTag", "force-large-php-code-tag"},
                      {"an abbreviation at the end", "kmoOptimizeEOL", "optimize-eol"},
                      {"no capital", "kmo", ""},
                      {"only capitals", "ABC", "abc"},
                      {"a capital before a digit", "kmoABC1", "ab-c1"},
                      {"a last capital begins no word", "kmoA1B", "a1b"},
                      {"any prefix", "pt_Here", "here"},
                  });
}

} // namespace kemptor
