/*
 * Splits a comment into nodes and renders them in a chosen style. Parse strips the markers,
 * leaving lines joined by LF; ParseTags cuts that text at each tag start, and AddNode picks the
 * node class from the NodeClasses table. Both parsing calls append to FNodes, so several comments
 * can be gathered before Render, which writes the descriptions first and the tags behind them.
 */
#include "Core/Tools/Docloom/CommentParser.h"

#include "Core/Tools/Docloom/TaskCommentNode.h"
#include "common/WordTable.h"

namespace kemptor {
namespace {

constexpr bool IsStar(char C)
{
    return C == '*';
}

/// Nothing for a line of only blanks and stars.
std::string_view BlankStarLine(std::string_view Line)
{
    return std::ranges::all_of(Line, [](char C) { return IsBlank(C) || IsStar(C); }) ? "" : Line;
}

std::string_view TrimBlanks(std::string_view Text)
{
    return TrimIf(Text, IsWhiteSpace);
}

/// Moves the first line of Text to Lines. False when no line break ended it.
bool MoveLine(std::string_view& Text, std::string& Lines, bool LastLineEnds)
{
    const std::string_view Line = Text.substr(0, Text.find('\n'));
    Text.remove_prefix(Line.size());
    const bool HasBreak = !TakeLineBreak(Text).empty();
    if (HasBreak || LastLineEnds)
        Lines.append(BlankStarLine(Line)).push_back('\n');
    else
        Lines.append(Line);
    return HasBreak;
}

/// Cuts the indentation and the stars off a further line of a block comment. False when nothing is left.
bool SkipLineMarker(std::string_view& Body)
{
    // Without stars the whole indentation is lost. Behind stars a single blank goes too: " * a"
    // gives "a", but " *   a" keeps its three blanks.
    TakeWhile(Body, IsBlank);
    const bool HasStars = !TakeWhile(Body, IsStar).empty();
    if (Body.empty())
        return false;
    // Two or more blanks all stay: they indent an example.
    if (HasStars && Body.starts_with(' ') && !Body.starts_with("  "))
        Body.remove_prefix(1);
    return true;
}

void MoveBlockComment(std::string_view& Text, std::string& Lines)
{
    const std::size_t Closing = FindStarSlash(Text, 2);
    const bool IsClosed = Closing != std::string_view::npos;
    std::string_view Body = Text.substr(0, Closing);
    Body.remove_prefix(SkipWhile(Body, 1, IsStar));
    Text.remove_prefix(IsClosed ? Closing + 2 : Text.size());

    // In a closed comment the last line gets an LF too, which keeps it apart from the lines of a
    // comment that follows in Text.
    while (MoveLine(Body, Lines, IsClosed) && SkipLineMarker(Body)) {
    }
}

std::string WithLineFeeds(std::string_view Text)
{
    std::string Result;
    while (!Text.empty()) {
        Result += TakeWhile(Text, std::not_fn(IsLineBreak));
        Result += TakeLineBreak(Text).empty() ? "" : "\n";
    }
    return Result;
}

/// The lines of Text end in LF.
std::string StripMarkers(std::string_view Text)
{
    std::string Lines;
    Lines.reserve(Text.size());
    while (!Text.empty()) {
        if (Text.starts_with("/*")) {
            MoveBlockComment(Text, Lines);
        } else if (Text.starts_with("//")) {
            Text.remove_prefix(2);
            MoveLine(Text, Lines, false);
        } else if (Text.starts_with('#')) {
            Text.remove_prefix(SkipWhile(Text, 1, IsBlank));
            MoveLine(Text, Lines, false);
        } else {
            // Skips what stands between two comments, such as the indentation before the next
            // "//".
            Text.remove_prefix(1);
        }
    }
    return Lines;
}

/// The next "@" between white space and a letter, or the end of the text.
std::size_t FindTagStart(std::string_view Text, std::size_t From)
{
    // The test for At > 0 must come first, as it guards Text[At - 1]. An "@" inside a word, as in
    // a mail address, stays text.
    for (std::size_t At = Text.find('@', From); At != std::string_view::npos; At = Text.find('@', At + 1))
        if (At > 0 && IsWhiteSpace(Text[At - 1]) && IsLetter(CharAt(Text, At + 1)))
            return At;
    return Text.size();
}

template <typename TNode>
std::unique_ptr<TCommentNode> Create(std::string_view Text)
{
    // Constructors have no address, so this gives the table functions of one signature.
    return std::make_unique<TNode>(Text);
}

// clang-format off
constexpr TWordTable NodeClasses(&Create<TTaggedCommentNode>, {
    {"", Create<TCommentNode>},
    {"param", Create<TParamCommentNode>},
    {"parameter", Create<TParamCommentNode>},
    {"var", Create<TVarCommentNode>},
    {"access", Create<TAccessCommentNode>},
    {"todo", Create<TUnCompletedTaskCommentNode>},
    {"done", Create<TCompletedTaskCommentNode>},
    {"return", Create<TReturnCommentNode>},
    {"result", Create<TReturnCommentNode>},
    {"version", Create<TVersionCommentNode>},
    {"author", Create<TAuthorCommentNode>},
    {"since", Create<TSinceCommentNode>},
    {"link", Create<TLinkCommentNode>},
    {"see", Create<TSeeCommentNode>},
    {"copyright", Create<TCopyrightCommentNode>},
    {"deprecated", Create<TDeprecatedCommentNode>},
    {"deprec", Create<TDeprecatedCommentNode>},
});
// clang-format on

struct TCommentFrame
{
    std::string_view Opening;
    // Begins with the line end, because nodes put it in place of each LF in their text.
    std::string Prefix;
    std::string Closing;
};

TCommentFrame MakeFrame(std::string_view Indent, std::string_view EOL, TCommentRenderingStyle Style)
{
    switch (Style) {
    case crsBare:
        return {"", std::string(EOL), Concat({EOL, Indent})};
    case crsPHPDoc:
        return {"/**", Concat({EOL, Indent, "* "}), Concat({EOL, Indent, "*/"})};
    default:
        return {"/**", Concat({EOL, Indent, " * "}), Concat({EOL, Indent, " */"})};
    }
}

} // namespace

void TCommentObject::Parse(std::string_view Text)
{
    // MoveLine splits only at LF, so a text with a CR is first copied with LF as its line end.
    // Other texts are spared that copy.
    ParseTags(Text.find('\r') == std::string_view::npos ? StripMarkers(Text)
                                                        : StripMarkers(WithLineFeeds(Text)));
}

void TCommentObject::ParseTags(std::string_view Text)
{
    std::size_t Start = FindTagStart(Text, 0);
    if (Start > 0)
        AddNode("", Text.substr(0, Start));

    while (Start < Text.size()) {
        const std::size_t End = FindTagStart(Text, Start + 1);
        // In " a @see b" Start is 3 and End is 9, so the five characters "see b" from index 4 on
        // are left, to be split into the name "see" and the text "b".
        std::string_view Tag = Text.substr(Start + 1, End - Start - 1);
        const std::string_view TagName = TakeWhile(Tag, std::not_fn(IsWhiteSpace));
        TakeWhile(Tag, IsWhiteSpace);
        AddNode(TagName, Tag);
        Start = End;
    }
}

void TCommentObject::AddNode(std::string_view TagName, std::string_view Text)
{
    FNodes.push_back(GetNodeClass(TagName)(Text));
    // The cast relies on the table: only the empty name may map to a class that is not derived
    // from TTaggedCommentNode. Setting the name keeps the spelling of the comment, so "@result"
    // does not become "@return".
    if (!TagName.empty())
        static_cast<TTaggedCommentNode&>(*FNodes.back()).SetTagName(TagName);
}

TCommentNodeClass TCommentObject::GetNodeClass(std::string_view TagName)
{
    return NodeClasses.Find(TagName);
}

std::string TCommentObject::Render(std::string_view Indent, std::string_view EOL,
                                   TCommentRenderingStyle Style) const
{
    const auto [Opening, Prefix, Closing] = MakeFrame(Indent, EOL, Style);
    std::string Output(Opening);
    std::string Tags;
    Output.reserve(1024);
    Tags.reserve(1024);
    for (const auto& Entry : FNodes) {
        const TCommentNode& Node = *Entry;
        const std::string Rendering = Node.Render(Prefix);
        // Compares the exact class, since a tag is a TCommentNode too. Tags are collected apart,
        // so a description parsed later still comes before them.
        if (typeid(Node) != typeid(TCommentNode))
            Tags.append(Prefix).append(Rendering);
        else if (const std::string_view Description = TrimBlanks(Rendering); !Description.empty())
            Output.append(Output.empty() ? std::string_view() : Prefix).append(Description);
    }
    // Tags already begins with Prefix, so this second one makes the empty line before the tags.
    if (!Tags.empty())
        Output.append(Prefix).append(Tags);
    Output.append(Closing);
    return Output;
}

} // namespace kemptor
