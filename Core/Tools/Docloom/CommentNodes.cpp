/*
 * Takes the text behind a tag apart into arguments and a description, and writes the node back
 * out. A constructor cuts its arguments off the front of FText into fields, or reads them and
 * leaves FText whole. TTaggedCommentNode::Render joins the tag name, GetArguments and GetText, so
 * whatever a constructor cuts off must come back through one of these two, or it is missing from
 * the rendered comment.
 */
#include "Core/Tools/Docloom/CommentNodes.h"

#include "common/AsciiText.h"
#include "platform/RegExpr.h"

namespace kemptor {
namespace {

/// What marks the start of Text as the name of a variable; empty if it is none.
std::string_view FindSigil(std::string_view Text)
{
    // No sigil here begins with another, so their order does not matter. The result views one of
    // these literals and not Text, which lets TParamCommentNode keep it in FSigil after FText has
    // changed.
    for (const std::string_view Sigil : {"$", "&$", "...$", "&...$"})
        if (Text.starts_with(Sigil))
            return Sigil;
    return {};
}

} // namespace

std::string TCommentNode::GetText(std::string_view Prefix) const
{
    std::string Result;
    std::string_view Rest = Trim(FText);
    Result.reserve(2 * Rest.size());
    // Prefix brings its own line end, so the LF itself is dropped: with LF and " * " as Prefix,
    // the lines "a" and "b" become "a", LF, " * b".
    for (std::size_t Break; (Break = Rest.find('\n')) != std::string_view::npos;
         Rest.remove_prefix(Break + 1))
        Result.append(Rest.substr(0, Break)).append(Prefix);
    Result.append(Rest);
    return Result;
}

std::string_view TCommentNode::FirstWord() const
{
    return std::string_view(FText).substr(0, SkipWhile(FText, 0, std::not_fn(IsWhiteSpace)));
}

std::string TCommentNode::TakeWord()
{
    // The copy must come before the erase, since FirstWord returns a view into FText.
    std::string Word(FirstWord());
    FText.erase(0, Word.size());
    return Word;
}

void TCommentNode::SkipSpace()
{
    FText.erase(0, SkipWhile(FText, 0, [](char C) { return IsWhiteSpace(C) || C == '*'; }));
}

std::string TTaggedCommentNode::Render(std::string_view Prefix) const
{
    const std::string Arguments = GetArguments();
    return Concat({"@", FTagName, " ", Arguments, Arguments.empty() ? "" : " ", GetText(Prefix)});
}

TVersionCommentNode::TVersionCommentNode(std::string_view Text)
    : TTaggedCommentNode(Text, "version"), FRawVersion(Text)
{
    static const TRegExpr Id(
        R"(\$Id: (.*),v ([0-9.]+) ([0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}) .* Exp \$)");
    static const TRegExpr Revision(R"(\$Revision: ([0-9.]+) \$)");

    // Only FText is shortened, to the revision and, from an Id keyword, its date and time. Render
    // uses FRawVersion, so the keyword itself is still written in full.
    if (const auto Match = Id.Exec(Text))
        FText = Format("%s, %s", {Match[2], Match[3]});
    else if (const auto Number = Revision.Exec(Text))
        FText = Number[1];
}

std::string TVersionCommentNode::Render(std::string_view /*Prefix*/) const
{
    return Concat({"@version ", Trim(FRawVersion)});
}

TAccessCommentNode::TAccessCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "access")
{
    if (SameTextAsAny(FirstWord(), {"public", "protected", "published", "private"})) {
        FAccess = LowerCase(TakeWord());
        SkipSpace();
    }
}

TVarCommentNode::TVarCommentNode(std::string_view Text, std::string_view Tag) : TTaggedCommentNode(Text, Tag)
{
    if (FindSigil(Text).empty())
        FTypeName = TakeWord();
    // Needed with or without a type: TParamCommentNode looks for its sigil at the very front of
    // FText.
    SkipSpace();
}

// The base constructor has cut off the type before FSigil is set. Of "int &$x the count" the type
// is "int", the sigil "&$" and the name "x", and "the count" stays as text.
TParamCommentNode::TParamCommentNode(std::string_view Text)
    : TVarCommentNode(Text, "param"), FSigil(FindSigil(FText))
{
    if (!FSigil.empty()) {
        FParamName = TakeWord().substr(FSigil.size());
        SkipSpace();
    }
}

std::string TParamCommentNode::GetArguments() const
{
    return FSigil.empty() ? TypeName() : Concat({TypeName(), " ", FSigil, FParamName});
}

// The base gets no text, because without a mail address the whole text becomes FAuthorName and
// would otherwise be rendered twice.
TAuthorCommentNode::TAuthorCommentNode(std::string_view Text) : TTaggedCommentNode({}, "author")
{
    static const TRegExpr NameAndMail(R"((.*)\s+<([_a-zA-Z\d\-\.]+@[_a-zA-Z\d\-]+(\.[_a-zA-Z\d\-]+)+)>)");

    // The name is greedy, so a match runs from the start of the text to its last address.
    const auto Match = NameAndMail.Exec(Text);
    FAuthorName = Trim(Match ? Match[1] : Text);
    if (Match) {
        FMail = Match[2];
        FText = Text.substr(Match[0].size());
        FAfterMail = TakeWord();
    }
}

std::string TAuthorCommentNode::GetArguments() const
{
    return FMail.empty() ? FAuthorName : Format("%s <%s>%s", {FAuthorName, FMail, FAfterMail});
}

TSeeCommentNode::TSeeCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "see")
{
    static const TRegExpr Method(R"(^([a-zA-Z0-9_-]+)::([a-zA-Z0-9_-]+)\(\)$)");
    static const TRegExpr Variable(R"(^([a-zA-Z0-9_-]+)::\$([a-zA-Z0-9_-]+)$)");
    static const TRegExpr Call(R"(^([a-zA-Z0-9_-]+)\(\)$)");
    static const TRegExpr Function(R"(^function ([a-zA-Z0-9_-]+)$)");

    const std::string_view Reference = Trim(Text);
    TRegExpr::TMatch Match;
    // The patterns are anchored at both ends, so the whole trimmed reference must fit. "A::b()" is
    // a method, "A::$b" a class variable, and both "b()" and "function b" are a function, rendered
    // as "b()".
    if ((Match = Method.Exec(Reference))) {
        FSeeKind = skMethod;
        FSeeClass = Match[1];
        FSeeMethod = Match[2];
    } else if ((Match = Variable.Exec(Reference))) {
        FSeeKind = skClassVariable;
        FSeeClass = Match[1];
        FSeeVar = Match[2];
    } else if ((Match = Call.Exec(Reference)) || (Match = Function.Exec(Reference))) {
        FSeeKind = skFunction;
        FSeeText = Match[1];
    } else {
        FSeeText = Reference;
    }
}

std::string TSeeCommentNode::GetText(std::string_view /*Prefix*/) const
{
    switch (FSeeKind) {
    case skClassVariable:
        return Format("%s::$%s", {FSeeClass, FSeeVar});
    case skMethod:
        return Format("%s::%s()", {FSeeClass, FSeeMethod});
    case skFunction:
        return FSeeText + "()";
    default:
        return FSeeText;
    }
}

TCopyrightCommentNode::TCopyrightCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "copyright")
{
    static const TRegExpr HolderAndYear(R"(\s*(.*)\s+([0-9]+)\s*$)");

    // The greedy first group leaves just the last number for the year: "A 7 8" has the holder "A
    // 7" and the year "8", while "A 7-8" does not match and is all holder.
    if (const auto Match = HolderAndYear.Exec(Text)) {
        FHolder = Match[1];
        FYear = Match[2];
    } else {
        FHolder = Trim(Text);
    }
}

TLinkCommentNode::TLinkCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "link")
{
    static const TRegExpr Link(R"(^\s*((?i)((FTP|HTTP)://|www\.))"                          // scheme
                               R"(([\w\d\-]+(\.[\w\d\-]+)+)(:\d\d?\d?\d?\d?)?)"             // host, port
                               R"((((/[~%+\w\d\-\\\.]*[~%+\w\d\-\\]?)+)*))"                 // path
                               R"((\?[^\s=&<>)]+=[^\s=&<>)]+(&[^\s=&<>)]+=[^\s=&<>)]+)*)?)" // query
                               R"((#[\w\d\-%+]+)?))"                                        // fragment
                               R"((\s+(.*))?\s*$)");                                        // description

    // Group 1 spans scheme to fragment, and group 13 is the description with the blanks before it.
    // Adding a group to the pattern ahead of it shifts that index.
    if (const auto Match = Link.Exec(Text)) {
        FURL = Match[1];
        FText = Trim(Match[13]);
    }
}

std::string TLinkCommentNode::GetText(std::string_view Prefix) const
{
    if (FURL.empty())
        return TTaggedCommentNode::GetText(Prefix);
    return FText.empty() ? FURL : Concat({FURL, " ", FText});
}

} // namespace kemptor
