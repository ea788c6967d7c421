#pragma once
// The typed-character check shared by the numeric controls.
#include <QChar>
#include <functional>

class QKeyEvent;

// Control keys and the blank (codes up to 32) always pass.
inline bool IsControlChar(QChar Key) {
    return Key.unicode() <= 32;
}

// True when AEvent types a character that AIsValid refuses: the error sound
// plays and the caller drops the key, so nothing is inserted.
bool RefuseTypedChar(const QKeyEvent& AEvent, const std::function<bool(QChar)>& AIsValid);
