/*
 * Turns the exception being handled into a refusal fit for the client, and a refusal's code into
 * an HTTP status.
 */
#include "backend/http/refusal.h"

#include "runtime/errors.h"
#include "runtime/json.h"

namespace Chess::Backend {

Refusal Refusal::ForCurrentError() {
    try {
        // Throwing again with no operand lets the clauses below sort the error by type. It needs
        // an exception in flight: called outside a catch block, it ends the process. `Refusal`
        // comes before `std::exception`, its base, which would otherwise turn it into an internal
        // error.
        throw;
    } catch (const Refusal& refusal) {
        return refusal;
    } catch (const Json::exception&) {
        return {Code::InvalidArgument, "A member is missing or of the wrong type."};
    } catch (const std::exception&) {
        ReportUnhandled(std::current_exception());
        return {Code::Internal, "Internal error."};
    }
}

int Refusal::HttpStatus() const {
    switch (Reason) {
    case Code::InvalidArgument:
    case Code::FailedPrecondition:
        return 400;
    case Code::Unauthenticated:
        return 401;
    case Code::PermissionDenied:
        return 403;
    case Code::NotFound:
        return 404;
    case Code::AlreadyExists:
        return 409;
    case Code::ResourceExhausted:
        return 413;
    case Code::Unavailable:
        return 503;
    default:
        return 500;
    }
}

void Require(bool condition, const QString& message) {
    if (!condition) {
        throw Refusal(Code::InvalidArgument, message);
    }
}

} // namespace Chess::Backend
