#include "online/match/matchmaking/matchmaker.h"

#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "online/match/matchmaking/tickets.h"
#include "online/service/service.h"
#include "platform/crash_reporter.h"

namespace Chess::Online {

namespace {

constexpr auto Prefix = "Matchmaker";

/// Listens to a match from its join to its start.
class StartWatch final : IMatchmakingMessageQueueDelegate, IMatchConnectionDelegate {
public:
    StartWatch(MatchPtr match, CrashReporter& crashReporter)
        : _match(std::move(match)), _crashReporter(crashReporter) {
        _match->SetMatchmakingMessageDelegate(this);
        _match->SetConnectionDelegate(this);
    }
    StartWatch(const StartWatch&) = delete;
    ~StartWatch() {
        _match->SetMatchmakingMessageDelegate(nullptr);
        _match->SetConnectionDelegate(nullptr);
    }

    /// False for a game that was abandoned.
    const Completion<bool> HasStarted;
    int OpponentElo = 0;

private:
    // Each of these ends the wait last, since that may destroy the watch.
    void OnMessageActivateGameDelegate() override {
        Log::Info("received ActivateGame message", Prefix);
        HasStarted.TrySetResult(true);
    }
    void OnMessageCompleteGameDelegate(const CompleteGame& game) override {
        Warn(game.IsAbandoned() ? "joined to abandoned game, retrying matchmaking"
                                : "joined to completed game");
        HasStarted.TrySetResult(!game.IsAbandoned());
    }

    void OnMessageSetOpponentEloDelegate(const PlayerElo& elo) override { OpponentElo = elo.Elo; }
    void OnMatchConnectedDelegate() override { Warn("Nakama connection RESTORED during matchmaking"); }
    void OnMatchDisconnectedDelegate() override { Warn("Nakama connection LOST during matchmaking"); }
    void Warn(const char* text) {
        _crashReporter.AddBreadcrumb(text);
        Log::Warning(text, Prefix);
    }

    const MatchPtr _match;
    CrashReporter& _crashReporter;
};

/// Awaits a ticket call, and tells its failure in the search's terms.
template <class T>
Task<T> ConvertException(Task<T> call, std::stop_token token) {
    try {
        co_return co_await call;
    } catch (const std::exception&) {
        // A stopped search stays a cancellation, however the call noticed it: the player asked for it, so it
        // is no failure to show, and the search then deletes the ticket, which would otherwise stay open and
        // could pair another player with one who has gone.
        ThrowIfCanceled(token);
        const std::exception_ptr cause = CauseOf(std::current_exception());
        if (ApiErrorType::IsNotFound(cause)) {
            throw MatchmakerOpponentNotFoundException(cause);
        }
        if (ApiErrorType::IsRegistrationIncomplete(cause)) {
            throw MatchmakerAccountRegistrationIncompleteException(cause);
        }
        throw MatchmakerErrorException(cause);
    }
}

} // namespace

template <class Exception>
void Matchmaker::Fail(const char* reason) const {
    const Exception error(std::make_exception_ptr(std::runtime_error(reason)));
    Log::RecordException(error);
    Log::Error(error.what(), Prefix);
    throw error;
}

Task<FoundMatch> Matchmaker::Matchmake(TicketCreator createTicket, std::stop_token token) {
    const CancellationSource search({token, Lifetime()});
    for (int tries = 0; tries < ABANDONED_MATCHMAKING_TRIES; ++tries) {
        ThrowIfCanceled(search.Token());
        if (auto found = co_await Search(createTicket, search.Token())) {
            co_return std::move(*found);
        }
    }
    Fail<MatchmakerOpponentNotFoundException>("Maximum number of tries exceeded");
}

Task<std::optional<FoundMatch>> Matchmaker::Search(TicketCreator createTicket, std::stop_token token) {
    // The creation outlives a cancellation: only its answer names the ticket to delete.
    const Completion<Ticket> creation;
    CompleteWith(creation, createTicket(Lifetime()));
    try {
        const Ticket created = co_await ConvertException(creation.Wait(token), token);
        const Ticket completed = co_await AwaitCompletedTicket(created, token);
        co_return co_await JoinAndAwaitStart(completed, token);
    } catch (const OperationCanceledException&) {
        Forget(DeleteOnceCreated(creation));
        throw;
    }
}

Task<Ticket> Matchmaker::AwaitCompletedTicket(Ticket ticket, std::stop_token token) {
    const auto read = [id = ticket.Id](ApiClient& api, std::stop_token each) {
        return api.GetTicketAsync(id, each);
    };
    for (bool isFirstRead = true; ticket.Status != Ticket::STATUS_COMPLETE; isFirstRead = false) {
        if (!isFirstRead) {
            co_await _clock.Delay(TICKET_FETCH_INTERVAL, token);
        }
        const std::optional<Ticket> latest =
            co_await ConvertException(_onlineService.Try(read, token), token);
        if (!latest) {
            throw OperationCanceledException();
        }
        ticket = *latest;
    }
    ThrowIfCanceled(token);
    co_return ticket;
}

Task<std::optional<FoundMatch>> Matchmaker::JoinAndAwaitStart(Ticket ticket, std::stop_token token) {
    if (!ticket.OpponentDto) {
        Fail<MatchmakerErrorException>("The ticket names no opponent");
    }
    const MatchPtr match = _matches.Create(ticket);
    bool isHandedOver = false;
    const auto leave = Finally([&] {
        if (!isHandedOver) {
            match->Leave();
        }
    });
    StartWatch watch(match, _crashReporter);
    const bool isJoined = co_await WithCancellation(match->Join(false, token), token);
    ThrowIfCanceled(token);
    if (!isJoined) {
        Fail<MatchmakerErrorException>("Could not join match during matchmaking");
    }
    // A stopped search stops waiting for the start at once and leaves the match: waiting on for a start that
    // may never come would keep the player in a game that nobody is going to play, and the opponent with
    // them.
    const bool hasStarted = co_await watch.HasStarted.Wait(token);
    ThrowIfCanceled(token);
    if (!hasStarted) {
        co_return std::nullopt;
    }
    UserIncludedDto included;
    included.Ratings = std::vector{RatingDto{watch.OpponentElo, RatingDto::Elo}};
    isHandedOver = true;
    co_return FoundMatch{ticket, match, _users.FromRawData(*ticket.OpponentDto, included)};
}

Task<> Matchmaker::DeleteOnceCreated(Completion<Ticket> creation) {
    std::optional<Ticket> ticket;
    try {
        ticket = co_await creation.Wait(Lifetime());
    } catch (const std::exception&) {
        // A creation that failed made no ticket, so there is nothing to delete: a failed deletion reported
        // here would send whoever reads the crash reports after a ticket that never existed.
    }
    if (!ticket) {
        co_return;
    }
    try {
        co_await DeleteTicket(ticket->Id, _onlineService, Lifetime());
    } catch (const std::exception& error) {
        _crashReporter.AddBreadcrumb("Unable to delete matchmaking ticket");
        Log::RecordException(error);
        Log::Warning("Unable to delete matchmaking ticket: " + DescribeFully(std::current_exception()),
                     Prefix);
    }
}

} // namespace Chess::Online
