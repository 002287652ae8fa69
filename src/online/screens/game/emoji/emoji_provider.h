#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace Chess::Online {

struct Emoji {
    static constexpr int FreeEmojiCost = 0;

    /// It travels to the opponent, so it never changes.
    int Id;
    /// In gold.
    int Cost;
    const char* Name;

    QString Icon() const { return QString("emoji/") + Name; }
};

namespace EmojiProvider {

/// In the order shown.
inline constexpr std::array<Emoji, 12> All{{
    {1, 0, "smile"},
    {2, 0, "sad"},
    {3, 0, "surprised"},
    {4, 0, "thinking"},
    {5, 10, "wink"},
    {6, 10, "laughing"},
    {7, 10, "crying"},
    {8, 10, "sleepy"},
    {9, 25, "angry"},
    {10, 25, "in_love"},
    {11, 25, "cool"},
    {12, 50, "king"},
}};

inline std::optional<Emoji> GetEmoji(int id) {
    const auto emoji = std::ranges::find(All, id, &Emoji::Id);
    return emoji == All.end() ? std::nullopt : std::optional(*emoji);
}

} // namespace EmojiProvider

} // namespace Chess::Online
