#pragma once

#include <QSizeF>

#include <algorithm>

namespace Chess {

/// Screens are laid out on a stage at least this large, in stage units.
constexpr QSizeF SmallestStage(1080, 1920);

/// Window pixels to a stage unit: a tall phone gets a taller stage, a tablet a wider one.
constexpr qreal StageScale(QSizeF window) {
    return std::min(window.width() / SmallestStage.width(), window.height() / SmallestStage.height());
}

} // namespace Chess
