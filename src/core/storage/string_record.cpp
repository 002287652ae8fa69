/*
 * Wraps a text as one binary record and takes it out again. Write puts a fixed header, the UTF-8
 * length, the bytes and an end mark in a row. Read accepts only that exact layout, so the two must
 * change together.
 */
#include "core/storage/string_record.h"

namespace Chess::StringRecord {
namespace {

// The stream header (root object 1, no header object, version 1.0), then the start of string object 1.
const QByteArray Header = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000 06 01000000");
constexpr char EndOfMessage = 0x0B;

// The length is written seven bits a byte, lowest first.
constexpr int BitsPerGroup = 7;
constexpr int MaxGroups = 5;
constexpr int MoreFollows = 0x80;

} // namespace

QByteArray Write(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray record = Header;
    qsizetype length = utf8.size();
    for (; length >= MoreFollows; length >>= BitsPerGroup) {
        // The cast keeps the low eight bits, with the top one set: a length of 300 is written as
        // AC, then 02.
        record += static_cast<char>(length | MoreFollows);
    }
    return record + static_cast<char>(length) + utf8 + EndOfMessage;
}

QString Read(const QByteArray& record) {
    if (!record.startsWith(Header)) {
        throw std::invalid_argument("The data is not a string record");
    }
    qsizetype position = Header.size();
    qint64 length = 0;
    bool hasMore = true;
    for (int group = 0; hasMore && group < MaxGroups && position < record.size(); ++group) {
        const qint64 byte = static_cast<unsigned char>(record[position++]);
        length |= (byte & ~MoreFollows) << (group * BitsPerGroup);
        hasMore = byte & MoreFollows;
    }
    // `hasMore` is still set if the bytes ran out or the fifth group asked for another. The exact
    // size check also keeps `sliced` within the record.
    if (hasMore || position + length + 1 != record.size() || record.back() != EndOfMessage) {
        throw std::invalid_argument("The string record is incomplete");
    }
    return QString::fromUtf8(record.sliced(position, length));
}

} // namespace Chess::StringRecord
