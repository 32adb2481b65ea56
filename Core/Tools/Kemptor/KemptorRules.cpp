/*
 * Lays out PHP source one token at a time: the kind of the token at the cursor picks a rule, which
 * writes the token and settles the layout around it. Blanks and line breaks are mostly held as
 * requests in the run state, so that the rule for a later token can still write or drop them.
 * Rules for tokens that change the nesting go through WriteMovingLevels, which keeps the levels
 * that the next indentation is computed from.
 */
#include "Core/Tools/Kemptor/Kemptor.h"

namespace kemptor {

// A rule that uses up more than the current token leaves the cursor on the last one it dealt with,
// not on the one behind it.
void TKemptorpad::ApplyRule()
{
    // clang-format off
    switch (FTokenizer.GetTokenType()) {
    case ptBlank:         return RequestSpace();
    case ptEOL:           return HandleLineEnd();
    case ptPHPStart:      return WritePHPStartTag();
    case ptPHPEnd:        return WritePHPEndTag();
    case ptAccStart:      return HandleOpenBrace();
    case ptAccEnd:        return CloseBrace();
    case ptBraStart:      return OpenParenthesis();
    case ptBraEnd:        return CloseParenthesis();
    case ptOperator:
    case ptOpTest:
    case ptOpAffectation:
    case ptEqual:
    case ptDoubleArrow:   return WriteOperator();
    case ptComma:         return WriteComma();
    case ptDotComma:      return WriteSemicolon();
    case ptCommentLine:   return HandleLineComment();
    case ptCommentStar:   return HandleBlockComment();
    case ptArrow:         return WriteArrow();
    case ptIdentFunction: return WriteMovingLevels();
    case ptIdentifiant:   return WriteIdentifier();
    default:              return WritePlainToken();
    }
    // clang-format on
}

void TKemptorpad::WritePlainToken()
{
    if (FPendingNewLines > 0 && JoinsLineBefore())
        ClearPendingNewLines();
    WriteToken();
}

// An operand joins its operator, and an indented first argument its "(".
bool TKemptorpad::JoinsLineBefore()
{
    const TPHPTokenType Previous = FTokenizer.PrevSignificantType(true);
    // With a break pending, "f(", a line end, four blanks and "$a" give "f($a", while an "$a" at
    // the very start of its line stays on a line of its own.
    return TPHPTokenTypes{ptOperator, ptOpTest, ptOpAffectation, ptEqual}.Contains(Previous) ||
           (Previous == ptBraStart && FTokenizer.GetTokenType(-1) == ptBlank);
}

void TKemptorpad::HandleLineEnd()
{
    WriteOwedIndentation();
    RequestNewLine();
    // Without kmoOptimizeEOL the break is written at once, so later rules find none pending and
    // the source's line breaks stay. With it the break waits, and a rule may still join the lines.
    if (Has(kmoOptimizeEOL))
        AlignEquals();
    else
        FlushNewLines();
}

void TKemptorpad::WritePHPStartTag()
{
    if (FTokenizer.NextSignificantType(true) == ptEqual) {
        // The cursor moves onto the "=", or ApplyRule would write it again as an operator.
        MoveToNextSignificant();
        Write("<?=");
    } else if (Has(kmoForceLargePHPCodeTag)) {
        Write("<?php");
        RequestSpace();
    } else {
        WriteToken();
    }
}

void TKemptorpad::WritePHPEndTag()
{
    FlushNewLines();
    WritePendingSpace();
    if (Has(kmoForceLargePHPCodeTag))
        Write("?>");
    else
        WriteToken();
    // This rule bypasses WriteMovingLevels, so it has to end an open "if" or "else" body itself.
    EndControlAtEndTag();
}

void TKemptorpad::HandleOpenBrace()
{
    OpenBrace(MoveToTrailingComment() ? RewriteLineComment(FTokenizer.GetTokenText()) : "");
}

// The style alone decides where the brace goes. The comment ends the line of the statement's head.
void TKemptorpad::OpenBrace(std::string_view Comment)
{
    // Must come before any break: an "else" has already raised the level for a body without
    // braces, and the "{" would be indented with it.
    EndControl();
    ClearPendingSpaces();
    ClearPendingNewLines();
    if (Has(kmoOneTrueBrace) || (FAfterFunction && Has(kmoOneTrueBraceFunctionDeclaration))) {
        if (!Comment.empty()) {
            WriteSpaceNow();
            WriteRewrittenLineComment(Comment);
        }
        // ClearPendingNewLines has already begun a new line if a line comment came before. A
        // second break would leave an empty line.
        if (!FIndentationOwed)
            BreakLine();
        Write("{");
    } else {
        SpaceBeforeBrace();
        Write("{");
        if (!Comment.empty()) {
            Write(" ");
            WriteRewrittenLineComment(Comment);
        }
    }
    // Only after the "{" is written, which belongs to the outer level, and after the test of
    // FAfterFunction, which this resets.
    EnterBlock();
    RequestNewLine();
}

void TKemptorpad::SpaceBeforeBrace()
{
    if (Has(kmoSpaceBeforeStartAngleBracket))
        WriteSpaceNow();
}

void TKemptorpad::CloseBrace()
{
    WriteMovingLevels();
    if (Has(kmoSpaceAfterEndAngleBracket))
        WriteSpaceNow();
    WriteTrailingComment();
    RequestNewLine();
}

void TKemptorpad::OpenParenthesis()
{
    WriteMovingLevels();
    // With both options on, "()" stays closed: no blank is written here, and FGlueNext suppresses
    // the one that CloseParenthesis asks for.
    if (Has(kmoSpaceAfterStartBracket) &&
        !(Has(kmoSpaceBeforeEndBracket) && FTokenizer.NextSignificantType(true) == ptBraEnd))
        WriteSpaceNow();
    // Set last, as it would also suppress the blank requested above.
    FGlueNext = true;
}

void TKemptorpad::CloseParenthesis()
{
    ClearPendingSpaces();
    if (Has(kmoSpaceBeforeEndBracket))
        WriteSpaceNow();
    if (Has(kmoRemoveComments) && FPendingNewLines == 0 && OnlyCommentsPreventCast(FTokenizer))
        RequestNewLine();
    WriteMovingLevels();
}

void TKemptorpad::WriteOperator()
{
    const std::string_view Operator = FTokenizer.GetTokenText();
    // The break behind an aligned line is written already, so there any operator begins a line as "." does.
    if (Operator == "." || FIndentationOwed)
        FlushNewLines();
    else
        ClearPendingNewLines();

    // "$a = & $b" becomes "$a = &$b": the blank requested by the "=" is still written, the one
    // behind the "&" is dropped.
    if (Operator == "&" && Has(kmoGlueAmperscore)) {
        WriteToken();
        DropFollowing({ptBlank});
    } else {
        WriteSpaceNow();
        WriteToken();
        RequestSpace();
    }
}

void TKemptorpad::WriteComma()
{
    ClearPendingNewLines();
    WriteToken();
    RequestSpace();
}

void TKemptorpad::WriteSemicolon()
{
    ClearPendingNewLines();
    WriteMovingLevels();
    // No empty line survives a flush behind a line comment, so it takes a flush of its own.
    if (WriteTrailingComment() && FTokenizer.GetTokenType(1) == ptEOL &&
        FTokenizer.GetTokenType(2) == ptEOL) {
        // This ends the comment's line. The next flush then writes the empty line's break, as
        // KeepsEmptyLine refuses a second one behind a line comment.
        RequestNewLine();
        FlushNewLines();
    }
    // Inside parentheses, as in "for (;;)", the statement's head stays on one line.
    if (FBracketDepth == 0)
        RequestNewLine();
}

void TKemptorpad::WriteArrow()
{
    WriteOwedIndentation();
    ClearPendingNewLines();
    if (Has(kmoGlueArrow)) {
        ClearPendingSpaces();
        WriteToken();
        DropFollowing({ptBlank, ptEOL});
    } else {
        WriteSpaces(1);
        WriteToken();
        // WriteSpaces notes the blank in FSpaceWritten, so a source blank behind the arrow does
        // not add a second.
        WriteSpaces(1);
    }
}

void TKemptorpad::WriteIdentifier()
{
    const TKeyword Keyword = CurrentKeyword();
    if (Keyword == kwConstant && Has(kmoForceTrueFalseNullContantLowercase))
        return WriteTokenLowerCase();

    const bool JoinsBrace =
        Keyword == kwElseIf || ((Keyword == kwElse || Keyword == kwWhile) && !Has(kmoOneTrueBrace));
    // The break requested by CloseBrace is withdrawn here. Any blank left before "else" is the one
    // CloseBrace wrote for kmoSpaceAfterEndAngleBracket; without that option "} else" becomes
    // "}else".
    if (JoinsBrace && FTokenizer.PrevSignificantType(true) == ptAccEnd) {
        ClearPendingNewLines();
        if (Keyword != kwWhile)
            ClearPendingSpaces();
    }

    WriteKeyword(Keyword);

    if ((Keyword == kwIf && Has(kmoSpaceAfterIf)) || (Keyword == kwSwitch && Has(kmoSpaceAfterSwitch)) ||
        (Keyword == kwWhile && Has(kmoSpaceAfterWhile)))
        RequestSpace();
    else if (Keyword == kwElseIf && Has(kmoSpaceAfterIf))
        WriteSpaceNow();
}

void TKemptorpad::MoveToNextSignificant()
{
    FTokenizer.Next();
    FTokenizer.SkipBlanks(true);
}

void TKemptorpad::DropFollowing(TPHPTokenTypes Kinds)
{
    while (Kinds.Contains(FTokenizer.GetTokenType(1)))
        FTokenizer.Next();
}

} // namespace kemptor
