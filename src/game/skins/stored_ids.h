#pragma once

#include "core/storage/storage_entry.h"

/// Lists of ids that are stored as the text of a JSON array.
namespace Chess::Game::StoredIds {

std::vector<int> Read(const StorageEntry<QString>& entry, std::vector<int> ifDamaged = {});
/// Stores the list with the id at its end, unless it is in it already.
void Append(StorageEntry<QString>& entry, std::vector<int> ids, int id);

} // namespace Chess::Game::StoredIds
