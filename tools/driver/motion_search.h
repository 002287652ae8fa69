#pragma once

// What keeps a tree of items drawing frames when nothing should move.

#include <QQuickItem>

namespace Chess::Driving {

/// A line for each animation, repeating timer, playing picture or particle system that runs in the tree:
/// its kind, the file it is written in, and the nearest named item around it.
QStringList RunningMotions(QObject& root);

} // namespace Chess::Driving
