#pragma once

// The pieces of a comment: its description and its tags. Each node is made from the text behind its tag,
// lines joined by LF, and reads its arguments from the start of that text. No text makes that fail.

#include <cstdint>
#include <string>
#include <string_view>

namespace kemptor {

/// The description, and the base of all tags.
class TCommentNode
{
public:
    explicit TCommentNode(std::string_view Text) : FText(Text) {}
    virtual ~TCommentNode() = default;

    /// The text behind the arguments.
    const std::string& Text() const { return FText; }

    /// The whole node. Prefix is what begins a new line of the rewritten comment.
    virtual std::string Render(std::string_view Prefix) const { return GetText(Prefix); }

protected:
    /// The trimmed text, with Prefix in place of each line break.
    virtual std::string GetText(std::string_view Prefix) const;

    /// The text up to its first white space.
    std::string_view FirstWord() const;
    /// Cuts the first word off the text and returns it.
    std::string TakeWord();
    /// Cuts white space and stars off the text.
    void SkipSpace();

    std::string FText;
};

/// "@tag arguments text", and by itself any tag that has no class of its own.
class TTaggedCommentNode : public TCommentNode
{
public:
    explicit TTaggedCommentNode(std::string_view Text, std::string_view Tag = {})
        : TCommentNode(Text), FTagName(Tag)
    {}

    void SetTagName(std::string_view Name) { FTagName = Name; }
    std::string Render(std::string_view Prefix) const override;

protected:
    virtual std::string GetArguments() const { return {}; }

private:
    std::string FTagName;
};

/// Text() is the revision of a "$Id: ... $" or "$Revision: ... $" keyword, where there is one.
class TVersionCommentNode : public TTaggedCommentNode
{
public:
    explicit TVersionCommentNode(std::string_view Text);
    std::string Render(std::string_view Prefix) const override;

private:
    std::string FRawVersion;
};

class TSinceCommentNode : public TTaggedCommentNode
{
public:
    explicit TSinceCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "since") {}
};

class TDeprecatedCommentNode : public TTaggedCommentNode
{
public:
    explicit TDeprecatedCommentNode(std::string_view Text) : TTaggedCommentNode(Text, "deprecated") {}
};

class TAccessCommentNode : public TTaggedCommentNode
{
public:
    explicit TAccessCommentNode(std::string_view Text);

protected:
    std::string GetArguments() const override { return FAccess; }

private:
    std::string FAccess;
};

class TVarCommentNode : public TTaggedCommentNode
{
public:
    explicit TVarCommentNode(std::string_view Text, std::string_view Tag = "var");

    const std::string& TypeName() const { return FTypeName; }

protected:
    std::string GetArguments() const override { return FTypeName; }

private:
    std::string FTypeName;
};

class TReturnCommentNode : public TVarCommentNode
{
public:
    explicit TReturnCommentNode(std::string_view Text) : TVarCommentNode(Text, "return") {}
};

class TParamCommentNode : public TVarCommentNode
{
public:
    explicit TParamCommentNode(std::string_view Text);

    /// Without its "$".
    const std::string& ParamName() const { return FParamName; }

protected:
    std::string GetArguments() const override;

private:
    std::string_view FSigil; ///< What the name stands behind, such as "$" or "&$"; empty without a name.
    std::string FParamName;
};

class TAuthorCommentNode : public TTaggedCommentNode
{
public:
    explicit TAuthorCommentNode(std::string_view Text);

    const std::string& AuthorName() const { return FAuthorName; }
    const std::string& Mail() const { return FMail; }

protected:
    std::string GetArguments() const override;

private:
    std::string FMail;
    std::string FAuthorName;
    std::string FAfterMail; ///< What follows the ">" without a blank, such as a comma.
};

enum TSeeKind : std::uint8_t { skClassVariable, skMethod, skFunction, skText };

class TSeeCommentNode : public TTaggedCommentNode
{
public:
    explicit TSeeCommentNode(std::string_view Text);

    TSeeKind SeeKind() const { return FSeeKind; }
    const std::string& SeeClass() const { return FSeeClass; }
    const std::string& SeeVar() const { return FSeeVar; }
    const std::string& SeeMethod() const { return FSeeMethod; }
    /// The name of a function, or the whole of a plain text.
    const std::string& SeeText() const { return FSeeText; }

protected:
    std::string GetText(std::string_view Prefix) const override;

private:
    std::string FSeeVar;
    std::string FSeeClass;
    std::string FSeeMethod;
    std::string FSeeText;
    TSeeKind FSeeKind = skText;
};

class TCopyrightCommentNode : public TTaggedCommentNode
{
public:
    explicit TCopyrightCommentNode(std::string_view Text);

    const std::string& Holder() const { return FHolder; }
    const std::string& Year() const { return FYear; }

private:
    std::string FHolder;
    std::string FYear;
};

/// Without an FTP, HTTP or "www." address at its start, it is rendered as any plain tag.
class TLinkCommentNode : public TTaggedCommentNode
{
public:
    explicit TLinkCommentNode(std::string_view Text);

    const std::string& URL() const { return FURL; }

protected:
    std::string GetText(std::string_view Prefix) const override;

private:
    std::string FURL;
};

} // namespace kemptor
