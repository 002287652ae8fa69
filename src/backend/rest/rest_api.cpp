/*
 * Puts the checks on callers in front of the handlers that features register. The three ways to
 * register are layers: Add wraps its handler for AddForIdentity, which wraps it for AddPublic,
 * which hands it to the router. A request passes them from the outside in, so the token is
 * verified first, then the `{me}` placeholder, then the registration, and the handler runs last. A
 * check that fails throws a Refusal, which ProblemDocument turns into the error body.
 */
#include "backend/rest/rest_api.h"

#include "online/protocol/api_error.h"

namespace Chess::Backend {
namespace {

Json ProblemDocument(const Refusal& refusal) {
    // Only a not-found refusal without a type of its own gets the general type; others keep
    // theirs, even if it is empty.
    const bool isPlainNotFound = refusal.ProblemType.isEmpty() && refusal.Reason == Code::NotFound;
    const Online::ApiError problem{.Status = refusal.HttpStatus(),
                                   .Title = "Request refused",
                                   .Details = refusal.what(),
                                   .Type = isPlainNotFound ? Online::ApiErrorType::NotFound
                                                           : refusal.ProblemType};
    return {{"error", problem}};
}

} // namespace

RestApi::RestApi(Router& router, Tokens& tokens, Users& users)
    : _router(router), _tokens(tokens), _users(users) {
    _router.WriteRefusalsWith("", ProblemDocument);
}

void RestApi::Add(Method method, const QString& pattern,
                  std::function<Json(const User&, const Request&)> handler) {
    AddForIdentity(method, pattern, [this, handler](const QString& callerId, const Request& request) {
        // The user is read anew for each request, so handlers see the current record and not one
        // from when the token was issued.
        const std::optional<User> caller = _users.Find(callerId);
        if (!caller) {
            throw Refusal(Code::PermissionDenied, "The account is not registered.",
                          Online::ApiErrorType::RegistrationIncomplete);
        }
        return handler(*caller, request);
    });
}

void RestApi::AddForIdentity(Method method, const QString& pattern,
                             std::function<Json(const QString&, const Request&)> handler) {
    AddPublic(method, pattern, [this, handler](const Request& request) {
        const QString callerId = _tokens.Verify(IdToken, request.Credentials("Bearer"));
        // A pattern without the placeholder falls back to the caller's own id, so the comparison
        // passes.
        if (request.Placeholders.value("me", callerId) != callerId) {
            throw Refusal(Code::PermissionDenied, "This belongs to another user.");
        }
        return handler(callerId, request);
    });
}

void RestApi::AddPublic(Method method, const QString& pattern, std::function<Json(const Request&)> handler) {
    _router.Add(method, pattern,
                [handler](const Request& request) { return Response{.Body = handler(request)}; });
}

} // namespace Chess::Backend
