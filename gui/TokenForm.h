#pragma once

#include "gui/Forms.h"
#include "gui/Memo.h"
#include "tokenizer/BufferedPHPSynParser.h"

namespace kemptor {

/// The window "Tokens...". What the user types into it lasts until the next run.
class TTokenFrm final : public TChildForm
{
public:
    explicit TTokenFrm(QMdiArea* Owner);

    /// A line for each token: its index, its kind, and its text in brackets. Long lines are wrapped, except
    /// in a very long list.
    void ShowTokens(const TPHPTokenList& Tokens);

    TMemo* const Memo1 = Create<TMemo>("Memo1", 8);
};

} // namespace kemptor
