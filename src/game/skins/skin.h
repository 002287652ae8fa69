#pragma once

#include "game/board/squares.h"

#include <QColor>
#include <QObject>

namespace Chess::Game {

/// The burst on a square where a piece is captured.
struct CaptureAnimation {
    Q_GADGET
    Q_PROPERTY(QString Particle MEMBER Particle)
    Q_PROPERTY(QColor Color MEMBER Color)

public:
    QString Particle;
    QColor Color;

    bool operator==(const CaptureAnimation&) const = default;
};

/// The look of a board and its pieces.
struct Skin {
    Q_GADGET
    Q_PROPERTY(int SkinId MEMBER SkinId)
    Q_PROPERTY(QString BoardSkin MEMBER BoardSkin)
    Q_PROPERTY(QColor LightSquare MEMBER LightSquare)
    Q_PROPERTY(QColor DarkSquare MEMBER DarkSquare)
    Q_PROPERTY(QColor Frame MEMBER Frame)
    Q_PROPERTY(QColor FrameLight MEMBER FrameLight)
    Q_PROPERTY(QColor FrameShade MEMBER FrameShade)
    Q_PROPERTY(QColor FrameText MEMBER FrameText)

public:
    static constexpr int PieceTypesCount = 6;
    /// The order index of a skin that pickers show only to its owners.
    static constexpr int Unlisted = -1;

    int SkinId = 0;
    /// Only a label: it doesn't unlock the skin.
    bool IsFree = false;
    int OrderIndex = Unlisted;
    QString SkinButtonIcon;
    /// The 64 squares, without a frame.
    QString BoardSkin;
    std::array<QString, PieceTypesCount> WhiteSkinSprites;
    std::array<QString, PieceTypesCount> BlackSkinSprites;
    CaptureAnimation LightTileCaptureAnimation;
    CaptureAnimation DarkTileCaptureAnimation;
    QColor LightSquare;
    QColor DarkSquare;
    QColor Frame;
    QColor FrameLight;
    QColor FrameShade;
    QColor FrameText;

    /// The picture of a piece; empty for no such kind.
    QString GetSkin(PlayerColor color, int pieceIndex) const {
        const auto& sprites = color == PlayerColor::White ? WhiteSkinSprites : BlackSkinSprites;
        return pieceIndex >= 0 && pieceIndex < PieceTypesCount ? sprites[pieceIndex] : QString();
    }
    QString ThemeKey() const { return "SkinTheme0" + QString::number(SkinId); }
    bool IsListed() const { return OrderIndex != Unlisted; }

    bool operator==(const Skin&) const = default;
};

} // namespace Chess::Game
