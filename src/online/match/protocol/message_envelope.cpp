/*
 * Gives an envelope's type as text, as the error log uses it.
 */
#include "online/match/protocol/message_envelope.h"

#include "ui/framework/view/view_value.h"

namespace Chess::Online {

QString MessageEnvelope::Name() const {
    return EnumName(Type);
}

} // namespace Chess::Online
