import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The three achievements of an `AchievementsViewState`, side by side.
RowLayout {
    id: root

    required property var achievements
    readonly property var laurels: ({
            "WIN": "laurels",
            "DRAW": "laurels_silver"
        })

    spacing: Theme.gapSmall

    AchievementTile {
        name: "bestCpuScore"
        icon: root.laurels[root.achievements.BestCpuResult] ?? "laurels_bronze"
        title: Texts.get("player_profile_best_cpu_score_title")
        value: root.achievements.BestCpuScoreValueText
    }
    AchievementTile {
        name: "quickMatchWins"
        icon: root.achievements.QuickMatchWinsLogoSprite
        title: Texts.get("player_profile_quick_match_top_wins_title")
        value: root.achievements.QuickMatchWinsValueText
    }
    AchievementTile {
        name: "challengesSolved"
        icon: "target"
        title: Texts.get("player_profile_challenges_title")
        value: root.achievements.ChallengesSolvedValueText
    }
}
