#pragma once

#include <QObject>

#include <mutex>
#include <streambuf>

namespace Chess {

/// Sends what any thread writes to `std::cout` into the log, line by line.
class SystemConsoleRedirector : public QObject, private std::streambuf {
    Q_OBJECT

public:
    ~SystemConsoleRedirector() override;

    /// Lasts until this object is destroyed.
    void Redirect();

signals:
    /// One or more whole lines, with their line feeds. Emitted on the writer's thread.
    void Flushed(const QString& text);

private:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int overflow(int character) override;

    std::streambuf* _original = nullptr;
    std::mutex _mutex;
    std::string _buffer;
};

} // namespace Chess
