/*
 * Describes the map to its view: where each level lies, how it looks and what can be asked of it.
 * The view gets finished texts and flags, and sends back a level's Index to open or unlock it. The
 * table of positions also sets the limit of ten levels.
 */
#pragma once

#include "learning/challenges/challenge_services.h"
#include "learning/challenges/progress/challenge_preferences.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Learning {

/// A point of the map, from the middle of its bottom edge.
struct MapPlace {
    // Signed, as the levels lie on both sides of the middle, from -266 to 260.
    int X = 0;
    int Y = 0;

    VIEW_FIELDS(X, Y)
};

// A snapshot made by DescribeLevel; progress that changes later doesn't reach it.
struct ChallengeLevelViewState {
    // Counts from 0, while the number in LevelIdText counts from 1.
    int Index = 0;
    MapPlace Place;
    LevelState State = LevelState::Lock;
    QString LevelIdText;
    /// The last level that is open.
    bool IsCurrent = false;
    QString CollectedShoesText;
    // Compares the shoes of all levels with this one's threshold, whatever its State.
    bool HasEnoughShoes = false;
    // Without enough shoes it names the total required, not how many are missing.
    QString AmountToUnlockText;
    bool IsShoeBadgeVisible = false;

    VIEW_FIELDS(Index, Place, State, LevelIdText, IsCurrent, CollectedShoesText, HasEnoughShoes,
                AmountToUnlockText, IsShoeBadgeVisible)
};

struct ChallengesSceneViewState {
    QString ShoesCountText;
    // Empty until the levels are loaded, then in the order of their indexes.
    std::vector<ChallengeLevelViewState> ChallengeLevelViewStateList;
    /// The map opens with this in the middle of the screen.
    MapPlace MapPosition;
    bool IsLoadingIndicatorVisible = false;

    VIEW_FIELDS(ShoesCountText, ChallengeLevelViewStateList, MapPosition, IsLoadingIndicatorVisible)
};

/// The map of the levels.
class ChallengesSceneViewModel : public ViewModel<ChallengesSceneViewState> {
    Q_OBJECT

public:
    /// The road in tools/art/draw_challenge_map.py runs through these.
    static constexpr std::array<MapPlace, 10> LevelPositions{{{162, 932},
                                                              {-266, 1333},
                                                              {260, 1761},
                                                              {104, 2414},
                                                              {-225, 2893},
                                                              {254, 3224},
                                                              {-248, 3830},
                                                              {194, 4405},
                                                              {-181, 5034},
                                                              {248, 5434}}};

    explicit ChallengesSceneViewModel(ChallengeServices& services) : _services(services) {}

    Q_INVOKABLE void RequestOpenLevel(int index);
    /// Does nothing without enough shoes.
    Q_INVOKABLE void RequestTryUnlockLevel(int index);
    Q_INVOKABLE void RequestBack();

private:
    ChallengesSceneViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    Task<> LoadLevels();
    // Needs only stored progress, so it works before the levels are loaded.
    int MapPositionIndex() const;
    ChallengeLevelViewState DescribeLevel(int index, int currentIndex) const;

    ChallengeServices& _services;
};

} // namespace Chess::Learning
