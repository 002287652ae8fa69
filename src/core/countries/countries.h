#pragma once

#include <QStringList>
#include <QUrl>

namespace Chess {

class Device;

namespace CountryProvider {

/// The two-letter codes that a profile can have, in the order they are offered.
const QStringList& List();

} // namespace CountryProvider

namespace CountryNameProvider {

/// The English name; empty for an unknown code.
QString ProvideCountryName(const QString& countryCode);

} // namespace CountryNameProvider

class CountryFlags {
public:
    explicit CountryFlags(Device& device) : _device(device) {}

    /// The device's flag for an empty code. A code without a flag is reported and gives an empty URL.
    QUrl GetFlag(const QString& countryCode) const;
    QList<QUrl> GetAll() const;

private:
    Device& _device;
};

} // namespace Chess
