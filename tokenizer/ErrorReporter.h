#pragma once

#include "common/AsciiText.h"
#include "common/Fake_GNUGetText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kemptor {

class TErrorReporter;

using TSynParserErrorEvent =
    std::function<void(const TErrorReporter& Sender, std::int32_t Position, const std::string& Msg)>;

/// Something that finds problems in a script. A problem never stops the scan.
class TErrorReporter
{
public:
    virtual ~TErrorReporter() = default;

    const TSynParserErrorEvent& OnError() const { return FOnError; }
    virtual void SetOnError(const TSynParserErrorEvent& Handler) { FOnError = Handler; }

protected:
    /// Translates and formats the message, but only when somebody listens.
    void DoError(std::int32_t Position, std::string_view Msg,
                 std::initializer_list<std::string_view> Arguments = {}) const
    {
        if (FOnError)
            FOnError(*this, Position, Format(_(Msg), Arguments));
    }

private:
    TSynParserErrorEvent FOnError;
};

} // namespace kemptor
