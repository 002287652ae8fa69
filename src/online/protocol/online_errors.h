#pragma once

// How an online request can fail. `Service::Try` ends in a result, `NoInternetException`,
// `OperationCanceledException`, or an `OnlineOperationException` around one of the other errors here.

#include "online/protocol/api_error.h"
#include "online/protocol/server_records.h"

#include <stdexcept>

namespace Chess::Online {

/// An error that another one caused.
class CausedException : public std::runtime_error {
public:
    const std::exception_ptr& Inner() const { return _inner; }

protected:
    CausedException(const char* message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

private:
    std::exception_ptr _inner;
};

/// The servers could not be reached.
class NoInternetException : public CausedException {
public:
    explicit NoInternetException(std::exception_ptr inner = nullptr)
        : CausedException("No Internet Exception:", std::move(inner)) {}
};

/// A request failed for a reason other than the network or a cancellation.
class OnlineOperationException : public CausedException {
public:
    explicit OnlineOperationException(std::exception_ptr inner)
        : CausedException("Online operation error", std::move(inner)) {}
};

/// The REST API refused, or gave no usable answer.
class ApiException : public std::runtime_error {
public:
    explicit ApiException(ApiError error = {})
        : std::runtime_error(error.Details.toStdString()), Error(std::move(error)) {}

    ApiError Error;
};

/// This version of the game is older than the servers accept.
class ClientNotSupportedException : public std::runtime_error {
public:
    explicit ClientNotSupportedException(const QString& message = "New version app is required")
        : std::runtime_error(message.toStdString()) {}
};

/// The game server refused a call.
class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(int httpStatus, const ServerError& error)
        : std::runtime_error(error.Message.toStdString()), HttpStatus(httpStatus),
          GrpcStatusCode(error.Code) {}

    int HttpStatus;
    StatusCode GrpcStatusCode;
};

/// The game server refused a request on the realtime socket; see `SocketErrorText`.
class WebSocketException : public std::runtime_error {
public:
    explicit WebSocketException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A connection could not be made, broke, or stayed silent.
class NetworkException : public std::runtime_error {
public:
    explicit NetworkException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The error, if it is a `T`.
template <class T>
std::optional<T> ErrorAs(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const T& match) {
        return match;
    } catch (...) {
    }
    return std::nullopt;
}

/// What an `OnlineOperationException` wraps; any other error as it is.
std::exception_ptr CauseOf(const std::exception_ptr& error);

/// For logs: the message, with the status of a refusal and all that caused it.
QString DescribeFully(const std::exception_ptr& error);

/// These look at the error itself: pass `CauseOf(error)` for one that `Service::Try` raised.
namespace ApiErrorType {
bool IsUnsupportedClientVersion(const std::exception_ptr& error);
bool IsRegistrationIncomplete(const std::exception_ptr& error);
bool IsNotFound(const std::exception_ptr& error);
} // namespace ApiErrorType

} // namespace Chess::Online
