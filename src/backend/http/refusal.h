#pragma once

#include "online/protocol/server_records.h"

#include <stdexcept>

namespace Chess::Backend {

using Code = Online::StatusCode;

/// Raised by a handler to refuse its request. Each API sends it in its own form.
class Refusal : public std::runtime_error {
public:
    /// The message goes to the client. The problem type is for REST clients that tell refusals apart.
    Refusal(Code reason, const QString& message, QString problemType = {})
        : std::runtime_error(message.toStdString()), Reason(reason), ProblemType(std::move(problemType)) {}

    /// The refusal for the error being handled. Wrongly shaped JSON is the client's fault; any other
    /// error is reported here, and the client learns nothing about it.
    static Refusal ForCurrentError();

    int HttpStatus() const;

    Code Reason;
    QString ProblemType;
};

/// Refuses the request as invalid unless the condition holds.
void Require(bool condition, const QString& message);

} // namespace Chess::Backend
