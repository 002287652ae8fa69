#pragma once

#include <QString>

namespace Chess::Online {

/// A request or an answer made fit for a log: tokens, transfer codes and transferred data become "***",
/// also in text that is cut short. `knownSecret` is masked wherever it stands.
QString MaskSecrets(QString text, const QString& knownSecret = {});

} // namespace Chess::Online
