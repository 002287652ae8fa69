#include "social/chat/chat_message.h"

#include "online/protocol/chat_encoder.h"
#include "runtime/format.h"

namespace Chess::Social {

ChatMessage ChatMessage::From(const Online::ChannelMessage& record, Accounts::UserPtr sender, bool isOwn,
                              UtcTime now) {
    const QDateTime created = QDateTime::fromString(record.CreateTime, Qt::ISODate).toLocalTime();
    const QDate day = created.isValid() ? created.date() : QDate(1, 1, 1);
    const QTime time = created.isValid() ? created.time() : QTime(0, 0);
    // The local reading is held against UTC as it is, with no correction for the zone.
    const Duration age = now - UtcTime(Duration(QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch()));

    return {.MessageId = record.MessageId,
            .Sender = std::move(sender),
            .Content = Online::ChatEncoder::DecodeNakamaMessage(record.Content),
            .Code = record.Code,
            .Date = Format("{0:02}:{1:02}", time.hour(), time.minute()),
            .Time = age >= DateShowThreshold ? Format("{0:02}-{1:02}-{2}", day.day(), day.month(), day.year())
                                             : QString(),
            .ChannelId = record.ChannelId,
            .IsOwn = isOwn};
}

} // namespace Chess::Social
