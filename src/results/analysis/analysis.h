#pragma once

#include "core/log/log.h"
#include "results/analysis/analysis_remark.h"
#include "results/analysis/game_analyser.h"
#include "runtime/cancellation.h"
#include "runtime/format.h"

namespace Chess::Results {

/// The analysis of one game. Record its moves as they are played, and analyse it when it is over.
/// `T` is the caller's own record of a move, which comes back in the steps.
template <class T>
class Analysis : public LifetimeOwner {
public:
    /// The analysed game, start position first, and a pointer that a review moves along it.
    class Result {
    public:
        static constexpr int ZeroStepNumber = -1;

        class Step : public AnalysisRemark {
        public:
            static constexpr int ScoreMinMaxAbsolute = 500;

            Step(Engine::AnalysisInfo info, int number, bool isPlayerMove, std::optional<T> playedMove,
                 std::vector<int> squaresNotForKing)
                : AnalysisRemark(QString::fromStdString(info.commentString)), Number(number),
                  IsPlayerMove(isPlayerMove), PlayedMove(std::move(playedMove)),
                  SquaresNotForKing(std::move(squaresNotForKing)), _info(std::move(info)) {}

            bool IsZeroStep() const { return Number == ZeroStepNumber; }
            /// Empty for a move without a remark.
            QString AnalysisComment() const { return QString::fromStdString(_info.commentString); }
            const Engine::MoveObject& AnalysisMove() const { return _info.gameMoveObject; }
            /// The move that the engine prefers.
            const Engine::MoveObject& AnalysisCommentMove() const { return _info.commentMoveObject; }
            int PreMoveScore() const { return _info.preMoveScore; }
            int PostMoveScore() const { return _info.postMoveScore; }

            /// Whatever piece a promotion chose.
            bool IsBestMove() const {
                const Engine::MoveObject& best = AnalysisCommentMove();
                return best.firstSquare != best.secondSquare &&
                       best.firstSquare == AnalysisMove().firstSquare &&
                       best.secondSquare == AnalysisMove().secondSquare;
            }
            /// For the evaluation bar: from -1, the player is winning, to 1.
            float ScoreDeviation() const {
                return float(std::clamp(PostMoveScore(), -ScoreMinMaxAbsolute, ScoreMinMaxAbsolute)) /
                       -ScoreMinMaxAbsolute;
            }

            /// The half-move's index from 0.
            int Number;
            bool IsPlayerMove;
            /// None for the zero step, which carries the engine's record of the first half-move.
            std::optional<T> PlayedMove;
            /// Beside the player's king, after the move.
            std::vector<int> SquaresNotForKing;

        private:
            Engine::AnalysisInfo _info;
        };

        /// One step for each of `moves`, after the zero step.
        Result(const std::vector<AnalysedMove>& records, int side, const std::vector<T>& moves) {
            Log::Info([&] { return Format("Result: {} <> {}", records.size(), moves.size()); }, "Result");
            const auto record = [&](size_t i) { return i < records.size() ? records[i] : AnalysedMove(); };
            _steps.emplace_back(record(0).Info, ZeroStepNumber, side == 0, std::nullopt, std::vector<int>());
            for (int i = 0; i < std::ssize(moves); ++i) {
                const bool isMissing = i >= std::ssize(records);
                Log::Info([&] {
                    return Format("Result LEN: {} | info null? [{}]",
                                  isMissing ? std::string() : records[i].Info.gameMoveObject.ToString(),
                                  isMissing ? "True" : "False");
                });
                // A move beyond the records leaves the position as the last record left it.
                const std::vector<int>& squares = !isMissing        ? records[i].SquaresNotForKing
                                                  : records.empty() ? std::vector<int>()
                                                                    : records.back().SquaresNotForKing;
                _steps.emplace_back(record(i).Info, i, i % 2 == side, moves[i], squares);
            }
        }

        int Length() const { return int(_steps.size()); }
        const std::vector<Step>& Timeline() const { return _steps; }
        const Step& Current() const { return _steps[_pointer]; }
        bool HasNext() const { return _pointer < Length() - 1; }
        bool HasPrevious() const { return _pointer > 0; }

        /// These move the pointer, and stop at either end.
        const Step& Select(int pointer) { return _steps[_pointer = std::clamp(pointer, 0, Length() - 1)]; }
        const Step& Next() { return Select(_pointer + 1); }
        const Step& Previous() { return Select(_pointer - 1); }
        const Step& First() { return Select(0); }
        const Step& Last() { return Select(Length() - 1); }

    private:
        std::vector<Step> _steps;
        int _pointer = 0;
    };

    explicit Analysis(Engine::Environment environment = {}) : _environment(std::move(environment)) {}

    /// 0 is white, 1 black. Only this side's errors are looked for.
    void SetPlayerColor(int color) { _side = color; }
    void RecordMove(T move) { _moves.push_back(std::move(move)); }

    /// Gives none if cancelled. Progress is reported before the first half-move and after each.
    Task<std::optional<Result>> Analyze(QString fen, QString len, AnalysisProgress progressCallback,
                                        std::stop_token cancellationToken) {
        const CancellationSource cancellation({cancellationToken, Lifetime()});
        const auto whileAlive = [progressCallback, alive = Lifetime()](float fraction, int step, int length) {
            if (!alive.stop_requested()) {
                progressCallback(fraction, step, length);
            }
        };
        const auto records =
            co_await AnalyseGame(_environment, fen, len, _side, whileAlive, cancellation.Token());
        if (!records) {
            co_return std::nullopt;
        }
        co_return Result(*records, _side, _moves);
    }

private:
    Engine::Environment _environment;
    int _side = 0;
    std::vector<T> _moves;
};

} // namespace Chess::Results
