/*
 * Looks inside stored exceptions to find their cause, describe them for logs and recognise
 * particular refusals. Each check tests for an exception type through `ErrorAs`, which finds
 * nothing in a null pointer.
 */
#include "online/protocol/online_errors.h"

#include "runtime/errors.h"
#include "runtime/format.h"

namespace Chess::Online {
namespace {

bool HasProblemType(const std::exception_ptr& error, const char* type) {
    const auto refusal = ErrorAs<ApiException>(error);
    return refusal && refusal->Error.Type == type;
}

} // namespace

std::exception_ptr CauseOf(const std::exception_ptr& error) {
    // Removes one wrapper only. A `NoInternetException` comes back as it is, even if it has a
    // cause of its own.
    const auto wrapper = ErrorAs<OnlineOperationException>(error);
    return wrapper ? wrapper->Inner() : error;
}

QString DescribeFully(const std::exception_ptr& error) {
    const QString message = Describe(error);
    // Recurses until an error has no cause. A wrapped refusal with status 404 thus reads as the
    // wrapper's message, a colon, then the refusal's message and "(status 404)". Without a cause,
    // only the message is returned.
    if (const auto caused = ErrorAs<CausedException>(error); caused && caused->Inner()) {
        return Format("{0}: {1}", message, DescribeFully(caused->Inner()));
    }
    if (const auto refusal = ErrorAs<ApiException>(error)) {
        return Format("{0} (status {1})", message, refusal->Error.Status);
    }
    if (const auto refusal = ErrorAs<ApiResponseException>(error)) {
        return Format("{0} (status {1}, code {2})", message, refusal->HttpStatus,
                      static_cast<int>(refusal->GrpcStatusCode));
    }
    return message;
}

bool ApiErrorType::IsUnsupportedClientVersion(const std::exception_ptr& error) {
    // Either the exception class or the problem type of an API refusal is enough.
    return ErrorAs<ClientNotSupportedException>(error) || HasProblemType(error, UnsupportedClientVersion);
}

bool ApiErrorType::IsRegistrationIncomplete(const std::exception_ptr& error) {
    return HasProblemType(error, RegistrationIncomplete);
}

bool ApiErrorType::IsNotFound(const std::exception_ptr& error) {
    return HasProblemType(error, NotFound);
}

} // namespace Chess::Online
