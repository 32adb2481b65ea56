#pragma once

#include "Core/Tools/Docloom/CommentNodes.h"

namespace kemptor {

/// The switches at the start of a task, as in "@todo -p2 -obob fix it". Empty, or priority 0, is absent.
struct TTaskSwitches
{
    std::string FSwitchO;
    std::string FSwitchC;
    std::uint8_t FPriority = 0;
    std::string FSwitchS;
    std::string FSwitchD;
    std::string FSwitchDollar;
};

/// 1 to 5 for exactly that digit, else 0.
std::uint8_t StrToTaskPriority(std::string_view Text);

/// The switches that are present, in the order o, c, p, d, s, $.
std::string FormatTaskSwitches(const TTaskSwitches& Switches);

class TTaskCommentNode : public TTaggedCommentNode
{
public:
    explicit TTaskCommentNode(std::string_view Text);

protected:
    std::string GetArguments() const override { return FormatTaskSwitches(FSwitches); }

private:
    void StoreSwitch(char Letter, std::string_view Value);

    TTaskSwitches FSwitches;
};

/// "@todo"
class TUnCompletedTaskCommentNode : public TTaskCommentNode
{
public:
    using TTaskCommentNode::TTaskCommentNode;
};

/// "@done"
class TCompletedTaskCommentNode : public TTaskCommentNode
{
public:
    using TTaskCommentNode::TTaskCommentNode;
};

} // namespace kemptor
