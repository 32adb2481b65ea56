#include "Core/Tools/Kemptor/Kemptor.h"

#include "Core/Tools/Docloom/CommentParser.h"

namespace kemptor {
namespace {

/// A comment is rendered in memory, with its indentation on each line. Up to this width that is harmless.
constexpr std::int64_t OrdinaryIndentWidth = 100;

constexpr bool MayBeginLine(char C)
{
    return IsLineBreak(C) || C == '@';
}

} // namespace

void TKemptorpad::HandleLineComment()
{
    if (Has(kmoRemoveComments))
        DropLineEnd();
    else
        WriteLineComment();
}

void TKemptorpad::HandleBlockComment()
{
    if (!Has(kmoRemoveComments))
        WriteBlockComment(FTokenizer.GetTokenText());
}

void TKemptorpad::WriteLineComment()
{
    const std::string Comment = RewriteLineComment(FTokenizer.GetTokenText());
    DropLineEnd();
    WritePendingSpace();
    FlushNewLines();
    if (FTokenizer.NextSignificantType(true) == ptAccStart) {
        MoveToNextSignificant();
        OpenBrace(Comment);
    } else {
        WriteRewrittenLineComment(Comment);
    }
    RequestNewLine();
}

void TKemptorpad::DropLineEnd()
{
    if (FTokenizer.GetTokenType(1) == ptEOL)
        FTokenizer.Next();
}

// Empty for a comment that holds nothing but its marker.
std::string TKemptorpad::RewriteLineComment(std::string_view Text) const
{
    std::string_view Marker = "// ";
    if (Text.starts_with('#') && !Has(kmoChangeShellCommentToDoubleSlashesComment))
        Marker = "# ";
    else if (Text.starts_with("#!"))
        Marker = "#";

    TCommentObject Comment;
    Comment.Parse(Text);
    std::string Result;
    for (std::int32_t Index = 0; Index < Comment.GetCount(); ++Index)
        Result.append(Index == 0 ? Marker : " ").append(Comment.GetNode(Index).Render(""));
    return Result;
}

void TKemptorpad::WriteRewrittenLineComment(std::string_view Comment)
{
    WriteComment(Comment);
    FAfterLineComment = true;
}

bool TKemptorpad::MoveToTrailingComment()
{
    const bool Found = FTokenizer.NextSignificantType(false) == ptCommentLine;
    if (Found)
        MoveToNextSignificant();
    return Found;
}

// A line comment behind ";" or "}" stays as it is, even where comments are removed.
bool TKemptorpad::WriteTrailingComment()
{
    if (!MoveToTrailingComment())
        return false;
    WriteSpaceNow();
    WriteToken();
    FAfterLineComment = true;
    return true;
}

// A pending blank is not written before the comment, and so moves behind it.
void TKemptorpad::WriteBlockComment(std::string_view Text)
{
    FlushNewLines();
    if (Has(kmoRewriteOnlyDocumentationComment) && !IsDocComment(Text))
        return WriteComment(Text);

    const std::int64_t Width = GetIndentWidth();
    if (Width > OrdinaryIndentWidth)
        CheckRoom(Width, std::ranges::count_if(Text, MayBeginLine));
    const std::string Indentation(Width, GetIndentChar());
    const TCommentRenderingStyle Style = Settings().CommentRenderingStyle;

    TCommentObject Comment;
    Comment.Parse(Text);
    const std::string Rendering = Comment.Render(Indentation, GetEOL(), Style);
    if (Style == crsBare)
        WriteComment(Concat({"/** ", Rendering, "*/"}));
    else
        WriteComment(Rendering);
}

} // namespace kemptor
