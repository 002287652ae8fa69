#pragma once

#include "online/protocol/user_records.h"

namespace Chess::Accounts {

/// A player's strength and experience; 0 where there is none yet.
struct RatingScores {
    int Elo = 0;
    int Xp = 0;

    bool operator==(const RatingScores&) const = default;
};

enum class RatingRefresh { NoRefresh, ForceRefresh, AutoRefresh };

/// Keeps a player's scores, and knows when they should be fetched again.
class BaseRating {
public:
    virtual ~BaseRating() = default;

    virtual RatingScores Scores() const = 0;

    bool NeedRefresh() const { return _needRefresh; }
    void Invalidate() { _needRefresh = true; }

    /// An absent list keeps the scores. `AutoRefresh` never clears the flag.
    void UpdateFromApiResponse(const std::optional<std::vector<Online::RatingDto>>& ratings,
                               RatingRefresh refresh);

protected:
    /// Takes the scores of a list; each is absent if the list lacks it.
    virtual void Take(std::optional<int> elo, std::optional<int> xp) = 0;

private:
    bool _needRefresh = false;
};

/// Another player's rating, held in memory.
class RemoteRating : public BaseRating {
public:
    RatingScores Scores() const override { return _scores; }

private:
    void Take(std::optional<int> elo, std::optional<int> xp) override {
        _scores = {elo.value_or(0), xp.value_or(0)};
    }

    RatingScores _scores;
};

} // namespace Chess::Accounts
