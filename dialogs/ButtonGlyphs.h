#pragma once
// The small pictures on the dialogs' buttons, drawn by the program so they are
// crisp at every pixel density; the disabled state is derived from them.
#include <QIcon>
#include <cstdint>

enum class TButtonGlyph : std::uint8_t {
    bgOk,
    bgCancel,
    bgAdd,
    bgEdit,
    bgDelete,
    bgUp,
    bgDown,
    bgCharTable
};

QIcon ButtonGlyphIcon(TButtonGlyph AGlyph);
