#pragma once
// The window's pictures, drawn by the program: zodiac signs, moon phases and
// the button glyphs. Every picture is drawn for the device pixel ratio asked
// for, so it stays crisp at 100 % and 200 %.
#include "engine/Lumivo.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <cstdint>

inline constexpr int StarSignPictureSize = 32;
inline constexpr int MoonPhasePictureSize = 22;

enum class TGlyph : std::uint8_t {
    glCalc,
    glChart,
    glCopy,
    glAbout,
    glExit,
    glToday,
    glDeltaT,
    glSavePos,
    glRemPos,
    glCitySearch
};

// The zodiac sign ASign, StarSignPictureSize square (logical pixels).
QPixmap StarSignPicture(TStarSign ASign, qreal ADevicePixelRatio);

// The Moon in phase APhase, MoonPhasePictureSize square. Seen from the
// northern hemisphere a waxing Moon is lit on the right; ASouthern draws it
// as it looks from south of the equator, mirrored.
QPixmap MoonPhasePicture(TLunarPhase APhase, bool ASouthern, qreal ADevicePixelRatio);

// The pictures of every sign (order of TStarSign) and every phase (order of TLunarPhase).
QList<QPixmap> StarSignPictures(qreal ADevicePixelRatio);
QList<QPixmap> MoonPhasePictures(bool ASouthern, qreal ADevicePixelRatio);

// A button glyph ALogicalSize square, at 1x and 2x, with its own disabled look.
QIcon GlyphIcon(TGlyph AGlyph, int ALogicalSize);
