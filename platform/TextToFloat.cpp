/*
 * Turns number text into a floating-point value in two steps. NormalizedNumber walks the text once
 * with TScanner and writes a plain copy with "." as separator, or gives nothing on a syntax error;
 * ConvertPlain then hands that copy to the C library under a fixed "C" locale. TryConvert joins
 * the steps for both target types and assigns the result only on success.
 */
#include "platform/TextToFloat.h"

#include "platform/ConvertError.h"
#include "platform/FormatSettings.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool IsDigit(QChar AChar) {
    return AChar >= u'0' && AChar <= u'9';
}

// A cursor that moves only forward over the text.
class TScanner {
public:
    explicit TScanner(const QString& AText) : FText(AText) {}
    bool AtEnd() const { return FPos >= FText.size(); }
    // The null character returned at the end is no digit, so TakeDigits stops there without a test
    // of its own.
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }
    void Next() { ++FPos; }
    bool Take(QChar AChar) {
        if (AtEnd() || FText[FPos] != AChar) {
            return false;
        }
        ++FPos;
        return true;
    }
    void SkipBlanks() {
        while (Take(u' ')) {
        }
    }
    // Appends the run of decimal digits to AOut and returns its length.
    int TakeDigits(std::string& AOut) {
        int count = 0;
        for (; IsDigit(Peek()); Next(), ++count) {
            AOut += static_cast<char>(Peek().unicode());
        }
        return count;
    }

private:
    // Held by reference: the text must outlive the scanner.
    const QString& FText;
    qsizetype FPos = 0;
};

void TakeSign(TScanner& AScanner, std::string& AOut) {
    if (AScanner.Take(u'-')) {
        AOut += '-';
    } else {
        // A plus sign is consumed but not copied.
        AScanner.Take(u'+');
    }
}

// Checks AText against the number syntax and rewrites it in the C library's
// plain form ("-12.5e-3"); nothing else ever reaches the conversion.
std::optional<std::string> NormalizedNumber(const QString& AText, QChar ASeparator) {
    TScanner scanner(AText);
    std::string out;
    scanner.SkipBlanks();
    TakeSign(scanner, out);
    // Only a minus has put anything into out by now.
    const bool signedText = !out.empty();
    int digits = scanner.TakeDigits(out);
    const bool hasSeparator = scanner.Take(ASeparator);
    if (hasSeparator) {
        out += '.';
        digits += scanner.TakeDigits(out);
    }
    // A separator without digits is accepted, but a text with neither fails.
    if (digits == 0 && !hasSeparator) {
        return std::nullopt;
    }
    if (digits == 0) {
        // Replaces a bare "." or "-.", which the C library would not read as a number; the minus
        // survives as negative zero.
        out = signedText ? "-0" : "0";
    }
    if (scanner.Take(u'E') || scanner.Take(u'e')) {
        std::string exponent = "e";
        TakeSign(scanner, exponent);
        // The exponent is collected apart and added only if it has digits: "2E+3" becomes "2e3",
        // while "1e-" becomes "1".
        if (scanner.TakeDigits(exponent) > 0) {
            out += exponent;
        }
    }
    scanner.SkipBlanks();
    // Leftover characters reject the whole text, as in "1-" or "1 2".
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }
    return out;
}

locale_t CLocale() {
    // Created once at the first call and kept for the life of the program.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

template <typename T> T ConvertPlain(const std::string& AText);

template <> Extended ConvertPlain<Extended>(const std::string& AText) {
    return strtold_l(AText.c_str(), nullptr, CLocale());
}

template <> double ConvertPlain<double>(const std::string& AText) {
    return strtod_l(AText.c_str(), nullptr, CLocale());
}

template <typename T> bool TryConvert(const QString& AText, T& AValue, QChar ASeparator) {
    const auto plain = NormalizedNumber(AText, ResolveDecimalSeparator(ASeparator));
    if (!plain) {
        return false;
    }
    // The conversion rounds correctly; only an overflow comes back as infinity.
    const T value = ConvertPlain<T>(*plain);
    if (!std::isfinite(value)) {
        return false;
    }
    AValue = value;
    return true;
}

} // namespace

bool TryStrToFloat(const QString& AText, Extended& AValue, QChar ADecimalSeparator) {
    return TryConvert(AText, AValue, ADecimalSeparator);
}

bool TryStrToFloat(const QString& AText, double& AValue, QChar ADecimalSeparator) {
    return TryConvert(AText, AValue, ADecimalSeparator);
}

Extended StrToFloat(const QString& AText) {
    // Starts at 0 only to be initialised; a failed conversion leaves through RaiseInvalidFloat.
    Extended value = 0;
    if (!TryStrToFloat(AText, value)) {
        RaiseInvalidFloat(AText);
    }
    return value;
}
