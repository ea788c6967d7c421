#pragma once
// The conversion error: the text of what() is the message the user sees.
#include <QString>
#include <stdexcept>

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& AMessage);
    // The message as QString (what() holds it as UTF-8).
    QString Message() const;
};

// "'<AText>' ist kein gültiger Gleitkommawert", the text quoted as it stands.
QString InvalidFloatMessage(const QString& AText);

// Raises EConvertError with InvalidFloatMessage(AText).
[[noreturn]] void RaiseInvalidFloat(const QString& AText);
