#pragma once

// The rooms of quick online games, and their time controls.

#include "online/protocol/record.h"

namespace Chess::Online {

struct OnlineRoomReward {
    int Draw = 0;
    int Win = 0;

    bool operator==(const OnlineRoomReward&) const = default;
    void VisitMembers(auto& visit) {
        visit("draw", Draw);
        visit("win", Win);
    }
};

struct OnlineRoomGameModifier {
    /// One of `OnlineExtensions::GameModifierTypes`.
    int Id = 0;
    TextMap Params;

    bool operator==(const OnlineRoomGameModifier&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("params", Params);
    }
};

struct OnlineRoomGame {
    std::vector<OnlineRoomGameModifier> Modifiers;

    bool operator==(const OnlineRoomGame&) const = default;
    void VisitMembers(auto& visit) { visit("modifiers", Modifiers); }
};

struct OnlineStatistics {
    int CurrentlyPlaying = 0;

    bool operator==(const OnlineStatistics&) const = default;
    void VisitMembers(auto& visit) { visit("currently_playing", CurrentlyPlaying, MayBeNull); }
};

struct OnlineRoom {
    QString Id;
    int Fee = 0;
    int EnergyFee = 0;
    std::optional<OnlineRoomReward> Reward;
    std::optional<OnlineRoomGame> Game;
    bool IsEnabled = false;
    std::optional<OnlineStatistics> Statistics;
    bool ShowOnRoomList = false;

    bool operator==(const OnlineRoom&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("gold_entry_fee", Fee);
        visit("energy_entry_fee", EnergyFee);
        visit("reward", Reward);
        visit("game", Game);
        visit("enabled", IsEnabled);
        visit("statistics", Statistics);
        visit("show_on_room_list", ShowOnRoomList);
    }
};

namespace OnlineExtensions {

enum GameModifierTypes {
    RESERVED = 0,
    /// A limit for each turn: "turn_time".
    ROOMS = 1,
    /// A total time and a bonus for each move: "player_total_time" and "bonus_for_move".
    RAPID = 2,
};

bool IsRapid(const OnlineRoomGame& game);

/// In seconds, from the first usable modifier: (turn time, 0) or (total time, bonus); (0, 0) without one.
std::pair<int, int> MatchTime(const OnlineRoomGame& game);

} // namespace OnlineExtensions

} // namespace Chess::Online
