/*
 * Converts id lists to and from stored text, with a fallback list and a logged error for text that
 * can't be read.
 */
#include "game/skins/stored_ids.h"

#include "core/json/lenient_json.h"
#include "core/log/log.h"

namespace Chess::Game {

std::vector<int> StoredIds::Read(const StorageEntry<QString>& entry, std::vector<int> ifDamaged) {
    try {
        return FromJson<std::vector<int>>(ParseJson(entry.Value()));
    } catch (const std::exception& error) {
        Log::Error(Format("Cannot read {0}: {1}", entry.Key(), error.what()), "Skins");
        return ifDamaged;
    }
}

void StoredIds::Append(StorageEntry<QString>& entry, std::vector<int> ids, int id) {
    if (std::ranges::count(ids, id) == 0) {
        ids.push_back(id);
    }
    // Stored even when nothing was added: 4 appended to 2, 4 writes 2, 4 again.
    entry.Set(ToText(ids));
}

} // namespace Chess::Game
