#pragma once

#include "Core/Tools/Docloom/CommentNodes.h"
#include "Core/Tools/Docloom/CommentRenderingStyle.h"

#include <memory>
#include <vector>

namespace kemptor {

using TCommentNodeList = std::vector<std::unique_ptr<TCommentNode>>;

/// Makes a node of one class from its text.
using TCommentNodeClass = std::unique_ptr<TCommentNode> (*)(std::string_view Text);

constexpr bool IsDocComment(std::string_view Text)
{
    return Text.starts_with("/**");
}

/// One comment, taken apart into its description and its tags. No text makes parsing or rendering fail.
class TCommentObject
{
public:
    /// Appends the nodes of a block or line comment, given with its markers.
    void Parse(std::string_view Text);
    /// Appends the nodes of a text without markers, whose lines are joined by LF.
    void ParseTags(std::string_view Text);

    /// The empty name stands for a description.
    static TCommentNodeClass GetNodeClass(std::string_view TagName);

    std::int32_t GetCount() const { return static_cast<std::int32_t>(FNodes.size()); }
    /// Throws std::out_of_range.
    const TCommentNode& GetNode(std::int32_t Index) const { return *FNodes.at(Index); }

    /// The description, an empty line and the tags as a documentation comment whose further lines begin
    /// with Indent. In crsBare it has no markers.
    std::string Render(std::string_view Indent, std::string_view EOL, TCommentRenderingStyle Style) const;

private:
    void AddNode(std::string_view TagName, std::string_view Text);

    TCommentNodeList FNodes;
};

} // namespace kemptor
