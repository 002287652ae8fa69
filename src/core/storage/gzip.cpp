/*
 * Packs and unpacks gzip data, each in a single zlib call. Both directions set up a stream, pass
 * it to Transform() with a buffer of fixed size, and release it through a scope guard, also when
 * Transform() raises.
 */
#include "core/storage/gzip.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace Chess::Gzip {
namespace {

/// The largest window, plus the flag that asks for the gzip wrapping.
constexpr int WindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

/// Passes the whole input through in one step.
QByteArray Transform(z_stream& stream, int (*step)(z_streamp, int), const QByteArray& input, qsizetype room) {
    QByteArray output(room, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
    // Only Z_STREAM_END proves that the whole stream fitted into the buffer.
    if (step(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::invalid_argument(stream.avail_out == 0 ? "The data is too large"
                                                          : "The data is not a whole gzip stream");
    }
    return output.first(stream.total_out);
}

} // namespace

QByteArray Compress(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    // The bound depends on the stream's settings, so it is asked for after deflateInit2().
    return Transform(stream, deflate, data, deflateBound(&stream, data.size()));
}

QByteArray Decompress(const QByteArray& data, qsizetype maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, WindowBits);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    // The full limit is allocated up front, even if the result is 10 bytes.
    return Transform(stream, inflate, data, maxBytes);
}

} // namespace Chess::Gzip
