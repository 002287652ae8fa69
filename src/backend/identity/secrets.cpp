/*
 * Makes random texts for keys and ids from the system's random generator.
 */
#include "backend/identity/secrets.h"

#include <QRandomGenerator>
#include <QUuid>

namespace Chess::Backend {

QString NewSecret(int length) {
    constexpr std::string_view Alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::vector<quint32> draws(length);
    QRandomGenerator::system()->fillRange(draws.data(), length);
    QString secret;
    for (const quint32 draw : draws) {
        // The alphabet has 32 characters, which divides the 2^32 values of a draw evenly, so the
        // remainder favours none. A draw of 37 gives index 5, "7". An alphabet of another size
        // could skew the choice.
        secret += QLatin1Char(Alphabet[draw % Alphabet.size()]);
    }
    return secret;
}

QString NewUserId() {
    constexpr int Length = 20;
    return NewSecret(Length);
}

QString NewUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Chess::Backend
