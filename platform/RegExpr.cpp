/*
 * Wraps RE2: the constructor compiles the pattern once, and Exec and Replace run it on any number
 * of subjects.
 */
#include "platform/RegExpr.h"

#include <re2/re2.h>

#include <stdexcept>

namespace kemptor {

TRegExpr::TRegExpr(std::string_view Expression)
{
    // Latin1 makes each byte one character, so "." takes a single byte of a UTF-8 sequence.
    RE2::Options Options(RE2::Latin1);
    Options.set_dot_nl(true);
    Options.set_log_errors(false);
    FEngine = std::make_unique<RE2>(re2::StringPiece(Expression), Options);
    if (!FEngine->ok())
        throw std::invalid_argument(FEngine->error());
}

// Defined here because deleting FEngine needs the complete RE2 type, which the header only
// declares.
TRegExpr::~TRegExpr() = default;

TRegExpr::TMatch TRegExpr::Exec(std::string_view Subject) const
{
    const int GroupCount = FEngine->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> Groups(GroupCount);
    if (!FEngine->Match(Subject, 0, Subject.size(), RE2::UNANCHORED, Groups.data(), GroupCount))
        return {};

    TMatch Match;
    Match.Groups.reserve(Groups.size());
    for (const re2::StringPiece& Group : Groups)
        Match.Groups.emplace_back(Group.data(), Group.size());
    return Match;
}

std::string TRegExpr::Replace(std::string_view Subject, std::string_view Replacement) const
{
    std::string Rewrite;
    // RE2 reads "\1" in a rewrite text as group 1; doubling the backslash keeps it literal.
    for (const char C : Replacement)
        Rewrite.append(C == '\\' ? 2 : 1, C);

    std::string Result(Subject);
    RE2::GlobalReplace(&Result, *FEngine, Rewrite);
    return Result;
}

} // namespace kemptor
