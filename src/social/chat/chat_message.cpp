#include "social/chat/chat_message.h"

#include "online/protocol/chat_encoder.h"
#include "runtime/format.h"

namespace Chess::Social {

ChatMessage ChatMessage::From(const Online::ChannelMessage& record, Accounts::UserPtr sender, bool isOwn,
                              UtcTime now) {
    const QDateTime parsed = QDateTime::fromString(record.CreateTime, Qt::ISODate);
    // A stamp without a zone is read as it stands. At a time that the local clocks skip Qt finds it invalid,
    // and it would show as the first day of year 1.
    const QDateTime created = parsed.timeSpec() == Qt::LocalTime ? parsed : parsed.toLocalTime();
    const bool isRead = created.date().isValid() && created.time().isValid();
    const QDate day = isRead ? created.date() : QDate(1, 1, 1);
    const QTime time = isRead ? created.time() : QTime(0, 0);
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
