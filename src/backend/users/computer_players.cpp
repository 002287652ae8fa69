#include "backend/users/computer_players.h"

namespace Chess::Backend {
namespace {

// Any two of these, or a given name and a number, fit the twelve characters of a profile name.
constexpr std::array Moods{"Amber", "Bold",  "Brave", "Calm",  "Cozy",  "Dusky", "Eager", "Fuzzy",
                           "Grand", "Happy", "Icy",   "Jolly", "Keen",  "Lucky", "Misty", "Noble",
                           "Quiet", "Rusty", "Sly",   "Sunny", "Swift", "Tiny",  "Wild",  "Witty"};
constexpr std::array Creatures{"Badger", "Bishop", "Castle", "Crane", "Falcon", "Fox",  "Gambit", "Heron",
                               "King",   "Knight", "Lynx",   "Moose", "Otter",  "Owl",  "Panda",  "Pawn",
                               "Queen",  "Raven",  "Rook",   "Tempo", "Tiger",  "Wolf", "Wren",   "Yak"};
constexpr std::array GivenNames{"Aiko",  "Amara", "Anton", "Aylin", "Bruno", "Chloe", "Dario", "Elif",
                                "Emil",  "Farid", "Greta", "Hugo",  "Ines",  "Ivan",  "Jonas", "Kasia",
                                "Lena",  "Luca",  "Marek", "Mateo", "Mira",  "Nadia", "Noor",  "Olek",
                                "Priya", "Rafa",  "Ravi",  "Sofia", "Tariq", "Tomas", "Vera",  "Zoe"};
constexpr std::array Countries{"US", "US", "US", "GB", "GB", "DE", "DE", "FR", "FR", "ES", "ES",
                               "IT", "PL", "PL", "BR", "BR", "PT", "IN", "IN", "TR", "UA", "RU",
                               "NL", "SE", "MX", "AR", "CA", "AU", "JP", "ID", "EG", "ZA"};

/// The avatars that are neither prizes nor sold in packs.
constexpr int PlainAvatarCount = 47;
constexpr int LowestElo = 400;
constexpr int HighestElo = 2200;
constexpr int MaxXpPerElo = 4;
constexpr int EngineLevels = 10;
constexpr int XpPerWin = 40;

Online::HighlightsDto HighlightsOf(const User& player) {
    const int level = std::clamp(*player.Elo * EngineLevels / HighestElo, 1, EngineLevels);
    const Online::RoomWithMostWinsDto room{.Id = "pawn-blitz", .WinsCount = 1 + player.Xp / XpPerWin};
    return {.HighestReachedCpuLevel = {{.Level = level, .Reason = 1}}, .Online = {{room}}};
}

} // namespace

ComputerPlayers::ComputerPlayers(Database& database, Users& users, Random& random)
    : _database(database), _users(users), _random(random) {
    _database.Once("computer players", [this] {
        for (int i = 0; i < FirstStartCount; ++i) {
            Create();
        }
    });
}

std::vector<User> ComputerPlayers::All() const {
    std::vector<User> players;
    for (const Row& row : _database.Select("SELECT * FROM users WHERE is_computer ORDER BY rowid")) {
        players.push_back(Users::FromRow(row));
    }
    return players;
}

User ComputerPlayers::Create(const QString& countryCode) {
    // The mean of two draws: many middling players, few at either end.
    const int elo = (_random.Range(LowestElo, HighestElo) + _random.Range(LowestElo, HighestElo)) / 2;
    User player{.Name = MakeUpName(),
                .AvatarId = 1 + _random.Range(0, PlainAvatarCount),
                .CountryCode = countryCode.isEmpty() ? _random.Pick(Countries) : countryCode,
                .Elo = elo,
                .Xp = _random.Range(XpPerWin, elo * MaxXpPerElo),
                .IsComputer = true};
    player.Highlights = HighlightsOf(player);
    return _users.Create(std::move(player));
}

QString ComputerPlayers::MakeUpName() {
    const bool isNickname = _random.Value() < 0.5;
    QString name = isNickname ? _random.Pick(Moods) : _random.Pick(GivenNames);
    return name += isNickname ? _random.Pick(Creatures) : QString::number(_random.Range(10, 100));
}

} // namespace Chess::Backend
