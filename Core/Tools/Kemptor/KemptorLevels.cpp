#include "Core/Tools/Kemptor/Kemptor.h"

namespace kemptor {

// A token that lowers the level does so before it is written, but for ")".
void TKemptorpad::WriteMovingLevels()
{
    switch (FTokenizer.GetTokenType()) {
    case ptAccStart:
        EndControl();
        WriteToken();
        return EnterBlock();
    case ptAccEnd:
        return WriteBlockEnd();
    case ptBraStart:
        WriteToken();
        ++FBracketDepth;
        return;
    case ptBraEnd:
        WriteToken();
        return LeaveParenthesis();
    case ptDotComma:
        EndControl();
        return WriteToken();
    case ptPHPEnd:
        WriteToken();
        return EndControlAtEndTag();
    case ptIdentFunction:
        FAfterFunction = FAfterFunction || !IsUsedAsName(FTokenizer, InSwitchBody());
        return WriteToken();
    case ptIdentifiant:
        return WriteKeyword(CurrentKeyword());
    default:
        return WriteToken();
    }
}

TKeyword TKemptorpad::CurrentKeyword()
{
    const TKeyword Keyword = FindKeyword(FTokenizer.GetTokenText());
    if (Keyword == kwNone || IsUsedAsName(FTokenizer, InSwitchBody()))
        return kwNone;
    // Elsewhere "case" belongs to an enum and "default" to a match.
    const bool NeedsSwitch = Keyword == kwLabel || Keyword == kwBreak || Keyword == kwEndSwitch;
    return NeedsSwitch && !InSwitchBody() ? kwNone : Keyword;
}

void TKemptorpad::WriteKeyword(TKeyword Keyword)
{
    if (Keyword == kwLabel)
        return HandleCaseLabel();
    if (Keyword == kwEndSwitch)
        return WriteSwitchEnd();

    WriteToken();
    if (Keyword == kwIf || Keyword == kwElseIf)
        BeginCondition();
    else if (Keyword == kwElse)
        BeginElse();
    else if (Keyword == kwEndIf)
        FInColonBody = false;
    else if (Keyword == kwSwitch)
        BeginSwitch();
    else if (Keyword == kwBreak)
        HandleBreak();
}

void TKemptorpad::EnterBlock()
{
    FAfterFunction = false;
    if (InSwitchBody() && !FSwitchStack.back().InBody && FSwitchStack.back().BracketDepth == FBracketDepth) {
        FSwitchStack.back().InBody = true;
        ++FSwitchStack.back().BraceDepth;
        FIndentLevel = LabelLevel();
    } else {
        ++FIndentLevel;
    }
    ++FBraceDepth;
}

void TKemptorpad::WriteBlockEnd()
{
    if (InSwitchBody()) {
        WriteSwitchEnd();
    } else {
        --FIndentLevel;
        WriteToken();
    }
    --FBraceDepth;
}

// The body of an "if" is indented from the first ")" on that no "{" follows, even one inside the condition.
void TKemptorpad::LeaveParenthesis()
{
    --FBracketDepth;
    if (FConditionDepth == FBracketDepth) {
        FConditionDepth.reset();
        FInColonBody = NextCodeType() == ptDoublePoint;
    }
    if (FInControl && !FControlIndented && FTokenizer.NextSignificantType(true) != ptAccStart)
        IndentControlBody();
}

void TKemptorpad::BeginCondition()
{
    FInControl = true;
    FControlIndented = false;
    FConditionDepth = FBracketDepth;
}

void TKemptorpad::BeginElse()
{
    if (SameText(FTokenizer.NextSignificantText(true), "if"))
        return;
    FInControl = true;
    FInColonBody = NextCodeType() == ptDoublePoint;
    IndentControlBody();
}

void TKemptorpad::IndentControlBody()
{
    FControlIndented = true;
    ++FControlRaises;
    ++FIndentLevel;
}

void TKemptorpad::EndControl()
{
    FIndentLevel -= FControlRaises;
    FControlRaises = 0;
    FInControl = FControlIndented = FInColonBody = false;
}

// "?>" ends a statement as ";" does, but a body in colon form goes on through the HTML.
void TKemptorpad::EndControlAtEndTag()
{
    if (!FInColonBody)
        EndControl();
}

void TKemptorpad::BeginSwitch()
{
    // Without a head it is the new name of a trait's method.
    if (NextCodeType() == ptBraStart)
        FSwitchStack.push_back({.Level = FIndentLevel,
                                .OuterLevel = FIndentLevel - FControlRaises,
                                .BracketDepth = FBracketDepth,
                                .BraceDepth = FBraceDepth});
}

void TKemptorpad::WriteSwitchEnd()
{
    EndControl();
    FIndentLevel = FSwitchStack.back().Level;
    WriteToken();
    FIndentLevel = FSwitchStack.back().OuterLevel;
    FSwitchStack.pop_back();
}

// Comments that stand before a label are indented as that label is: here, and after a "break".
void TKemptorpad::HandleCaseLabel()
{
    EndControl();
    FSwitchStack.back().InBody = true;
    FIndentLevel = LabelLevel();
    WriteToken();

    const std::int32_t Label = FTokenizer.Index();
    if (FNextColon < Label) {
        FTokenizer.SkipUntil({ptDoublePoint});
        FNextColon = FTokenizer.Index();
        FLabelAfterColon = LabelFollows(Trivia);
        FTokenizer.SetIndex(Label);
    }
    if (!FLabelAfterColon)
        ++FIndentLevel;
}

void TKemptorpad::HandleBreak()
{
    if (LabelFollows({ptDotComma, ptCommentLine, ptCommentStar, ptEOL, ptBlank}))
        --FIndentLevel;
}

bool TKemptorpad::LabelFollows(TPHPTokenTypes Skipped)
{
    return FindKeyword(FTokenizer.GetTokenText(FTokenizer.NextOffset(Skipped))) == kwLabel;
}

// Directly in it, and not in a block of one of its statements.
bool TKemptorpad::InSwitchBody() const
{
    return !FSwitchStack.empty() && FSwitchStack.back().BraceDepth == FBraceDepth;
}

std::int32_t TKemptorpad::LabelLevel() const
{
    return FSwitchStack.back().Level + (Has(kmoExtraPaddingForCaseStatement) ? 1 : 0);
}

} // namespace kemptor
