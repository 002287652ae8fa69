#pragma once

#include "core/json/ordered_map.h"
#include "platform/preference_store.h"

/// Preferences as one text: Base64 of gzip of a string record that holds them as JSON.
namespace Chess::TransferCode {

/// Far more than a player's data, far less than would exhaust a phone.
constexpr qsizetype MaxUnpackedBytes = 4 * 1024 * 1024;

QString Encode(const OrderedMap<QString, Preference>& values);
/// Raises if any layer is malformed. The error never quotes the code.
OrderedMap<QString, Preference> Decode(const QString& code);

} // namespace Chess::TransferCode
