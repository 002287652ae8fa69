/*
 * Turns the JSON catalogue of skins, markers and arrows in the Qt resources into the values that
 * boards draw with. The catalogue is parsed once and stays in memory, while the functions here
 * build a new result from it on each call, so a caller can keep or change what it gets.
 */
#include "game/skins/board_art.h"

#include "runtime/json.h"

#include <QFile>

namespace Chess::Game {
namespace {

const Json& Table() {
    // The lambda runs only on the first call. Later calls return the same parsed table, so the
    // reference stays valid for callers.
    static const Json table = [] {
        QFile file(":/skins/skins.json");
        file.open(QFile::ReadOnly);
        return TryParseJson(file.readAll()).value();
    }();
    return table;
}

QColor ReadColor(const Json& json) {
    return QColor(json.get<QString>());
}

CaptureAnimation ReadCapture(const Json& json) {
    return {json.at("particle").get<QString>(), ReadColor(json.at("color"))};
}

// IsFree and OrderIndex are not read here, so a skin leaves with their defaults, false and
// Unlisted. The fields must stay in the order in which Skin declares them, as designated
// initializers require.
Skin ReadSkin(const Json& json) {
    using Sprites = decltype(Skin::WhiteSkinSprites);
    const Json& frame = json.at("frame");
    return {
        .SkinId = json.at("id").get<int>(),
        .SkinButtonIcon = json.at("icon").get<QString>(),
        .BoardSkin = json.at("board").get<QString>(),
        .WhiteSkinSprites = json.at("white").get<Sprites>(),
        .BlackSkinSprites = json.at("black").get<Sprites>(),
        .LightTileCaptureAnimation = ReadCapture(json.at("lightTileCapture")),
        .DarkTileCaptureAnimation = ReadCapture(json.at("darkTileCapture")),
        .LightSquare = ReadColor(json.at("lightSquare")),
        .DarkSquare = ReadColor(json.at("darkSquare")),
        .Frame = ReadColor(frame.at("color")),
        .FrameLight = ReadColor(frame.at("light")),
        .FrameShade = ReadColor(frame.at("shade")),
        .FrameText = ReadColor(frame.at("text")),
    };
}

} // namespace

std::vector<Skin> BoardArt::Skins() {
    std::vector<Skin> skins;
    for (const Json& skin : Table().at("skins")) {
        skins.push_back(ReadSkin(skin));
    }
    return skins;
}

Skin BoardArt::PracticeSkin() {
    return ReadSkin(Table().at("practice"));
}

QString BoardArt::Marker(const char* name) {
    return Table().at("markers").at(name).get<QString>();
}

QString BoardArt::Arrow(const char* color) {
    return Table().at("arrows").at(color).get<QString>();
}

} // namespace Chess::Game
