#include "gui/TokenForm.h"

namespace kemptor {
namespace {

/// The editor cannot go to a line before it has wrapped all above it, at about two megabytes a second.
constexpr std::size_t MaxWrappedSize = 1 << 20;

std::string TokenLines(const TPHPTokenList& Tokens)
{
    std::string Lines;
    const auto AddField = [&Lines](std::string_view Text, std::size_t Width) {
        Lines.append(Width - std::min(Width, Text.size()), ' ').append(Text).append(" ");
    };
    for (std::int32_t Index = 0; Index < Tokens.Count(); ++Index) {
        AddField(std::to_string(Index), 3);
        AddField(TokenTypeToString(Tokens[Index].Type), 20);
        Lines.append("[").append(Tokens[Index].Text).append("]\n");
    }
    return Lines;
}

} // namespace

TTokenFrm::TTokenFrm(QMdiArea* Owner) : TChildForm(Owner, "TokenFrm", {870, 640})
{
    setWidget(Memo1);
    Memo1->setWrapMode(TMemo::WrapWord);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->ShowText("Memo1");
    // Files dropped here go on to the main window.
    Memo1->setAcceptDrops(false);
    Memo1->viewport()->setAcceptDrops(false);
}

void TTokenFrm::ShowTokens(const TPHPTokenList& Tokens)
{
    const std::string Lines = TokenLines(Tokens);
    Memo1->setWrapMode(Lines.size() <= MaxWrappedSize ? TMemo::WrapWord : TMemo::WrapNone);
    Memo1->ShowText(Lines);
}

} // namespace kemptor
