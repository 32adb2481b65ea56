#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace kemptor {

/// A compiled regular expression over bytes, in which "." matches line breaks too. Matching takes time
/// linear in the subject. Compiling is the costly step: keep the object in a static variable.
class TRegExpr
{
public:
    /// False when nothing matched. Group 0 is the whole match; a group that took no part is empty.
    struct TMatch
    {
        explicit operator bool() const { return !Groups.empty(); }
        std::string_view operator[](std::size_t Group) const { return Groups[Group]; }

        std::vector<std::string_view> Groups;
    };

    /// Throws std::invalid_argument for a malformed pattern.
    explicit TRegExpr(std::string_view Expression);
    ~TRegExpr();

    /// The leftmost match, as views into Subject.
    TMatch Exec(std::string_view Subject) const;

    /// Subject with Replacement, taken literally, in place of every match.
    std::string Replace(std::string_view Subject, std::string_view Replacement) const;

private:
    std::unique_ptr<const re2::RE2> FEngine;
};

} // namespace kemptor
