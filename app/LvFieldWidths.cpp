#include "app/LvFieldWidths.h"

#include "app/LvTimeZones.h"
#include "format/DisplayTable.h"
#include "places/NamedZones.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// Where a field keeps the width it was designed with.
constexpr char kDesignedWidth[] = "designedWidth";

struct TWidestText {
    const char* ControlName;
    // Written with "." for the decimal separator; measured with both separators.
    const char* Texts[3];
};

// Angles at the ends of their ranges, numbers at the most digits the engine
// gives them, times at their widest digits.
constexpr TWidestText kWidestNumbers[] = {
    {"dcbLat", {"-90:00:00.0", "-88:58:58.8"}},
    {"dcbLon", {"-180:00:00.0", "-178:58:58.8"}},
    // Heights and Delta T at the ends of the ranges a calculation accepts.
    {"edHeight", {"-12 000.0", "1 000 000.0", "888 888.8"}},
    {"edDeltaT", {"-100000.00", "1000000.00", "888888.88"}},
    {"edJD", {"5 373 484.499 9", "8 888 888.888 8"}},
    {"edGMST", {"23:59:59", "08:08:08"}},
    {"edLMST", {"23:59:59", "08:08:08"}},
    {"edEquOfTm", {"-16.45", "-18.88"}},
    {"edSunrise", {"--:--", "08:08"}},
    {"edSunTransit", {"--:--:--", "08:08:08"}},
    {"edSunset", {"--:--", "08:08"}},
    {"edCivilTwilightMorning", {"--:--", "08:08"}},
    {"edCivilTwilightEvening", {"--:--", "08:08"}},
    {"edNauticalTwilightMorning", {"--:--", "08:08"}},
    {"edNauticalTwilightEvening", {"--:--", "08:08"}},
    {"edAstronomicalTwilightMorning", {"--:--", "08:08"}},
    {"edAstronomicalTwilightEvening", {"--:--", "08:08"}},
    {"edMoonrise", {"--:--", "08:08"}},
    {"edMoonTransit", {"--:--:--", "08:08:08"}},
    {"edMoonset", {"--:--", "08:08"}},
    {"edSunDist", {"152 100 000.0", "188 888 888.8"}},
    {"edSunObsDist", {"152 100 000.0", "188 888 888.8"}},
    {"edMoonDist", {"406 700.0", "488 888.8"}},
    {"edMoonObsDist", {"412 000.0", "488 888.8"}},
    {"edSunAzimut", {"359.99", "388.88"}},
    {"edSunDekl", {"-23.44", "-28.88"}},
    {"edSunElev", {"-89.99", "-88.88"}},
    {"edSunDiameter", {"32.53", "38.88"}},
    {"edSunEklLon", {"359.99", "388.88"}},
    {"edSunRekt", {"23:59", "08:08"}},
    {"edMoonAzimut", {"359.99", "388.88"}},
    {"edMoonDekl", {"-28.72", "-28.88"}},
    {"edMoonElev", {"-89.99", "-88.88"}},
    {"edMoonDiameter", {"33.52", "38.88"}},
    {"edMoonEklLat", {"-5.30", "-8.88"}},
    {"edMoonEklLon", {"359.99", "388.88"}},
    {"edMoonRekt", {"23:59", "08:08"}},
};

template <std::size_t N>
QStringList NameTexts(const char* AContext, const std::array<const char*, N>& ANames) {
    QStringList texts;
    for (const char* name : ANames)
        texts << QCoreApplication::translate(AContext, name);
    return texts;
}

QStringList WithBothSeparators(const char* const (&ATexts)[3]) {
    QStringList texts;
    for (const char* text : ATexts) {
        if (!text)
            continue;
        const QString written = QString::fromUtf8(text);
        texts << written;
        if (written.contains(u'.'))
            texts << QString(written).replace(u'.', u',');
    }
    return texts;
}

int WidestAdvance(const QWidget* AWidget, const QStringList& ATexts) {
    int widest = 0;
    for (const QString& text : ATexts)
        widest = std::max(widest, AWidget->fontMetrics().horizontalAdvance(text));
    return widest;
}

// Qt keeps 2 pixels of room on each side of a line edit's text, and the
// cursor takes one more at the end.
constexpr int kLineEditInnerRoom = 2 * 2 + 1;

int LineEditWidth(const QLineEdit* AEdit, int ATextWidth) {
    QStyleOptionFrame option;
    option.initFrom(AEdit);
    option.lineWidth = AEdit->hasFrame() ? AEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, AEdit)
                                         : 0;
    const QMargins margins = AEdit->textMargins();
    const QSize contents(ATextWidth + kLineEditInnerRoom + margins.left() + margins.right(),
                         AEdit->fontMetrics().height());
    return AEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, AEdit).width();
}

// The box's text field is what is left of it beside the arrow; the width
// that leaves room for the text is found from the style's own field rectangle.
int ComboBoxWidth(const QComboBox* ABox, int ATextWidth) {
    QStyleOptionComboBox option;
    option.initFrom(ABox);
    option.editable = ABox->isEditable();
    option.rect = QRect(0, 0, 1000, ABox->sizeHint().height());
    const QRect field = ABox->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, ABox);
    return 1000 - field.width() + ATextWidth + kLineEditInnerRoom;
}

// As the date and time boxes measure themselves: a blank and the cursor
// beside the text, arrows or the calendar button beside that.
int DateTimeEditWidth(const QDateTimeEdit* AEdit, int ATextWidth) {
    const QSize contents(ATextWidth + AEdit->fontMetrics().horizontalAdvance(u' ') + 2,
                         AEdit->fontMetrics().height());
    if (AEdit->calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(AEdit);
        return AEdit->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, contents, AEdit)
            .width();
    }
    QStyleOptionSpinBox option;
    option.initFrom(AEdit);
    option.buttonSymbols = AEdit->buttonSymbols();
    option.frame = AEdit->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return AEdit->style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, AEdit).width();
}

// Every month's name and the widest digits, in the box's own format.
QStringList DateTimeTexts(const QWidget* AField) {
    QStringList texts;
    const auto* edit = qobject_cast<const QDateTimeEdit*>(AField);
    if (!edit)
        return texts;
    for (int month = 1; month <= 12; ++month) {
        const QDateTime moment(QDate(2888, month, 28), QTime(20, 58));
        texts << edit->locale().toString(moment, edit->displayFormat());
    }
    return texts;
}

int FieldWidth(const QWidget* AField, int ATextWidth) {
    if (const auto* edit = qobject_cast<const QDateTimeEdit*>(AField))
        return DateTimeEditWidth(edit, ATextWidth);
    if (const auto* box = qobject_cast<const QComboBox*>(AField))
        return ComboBoxWidth(box, ATextWidth);
    if (const auto* edit = qobject_cast<const QLineEdit*>(AField))
        return LineEditWidth(edit, ATextWidth);
    return ATextWidth;
}

// Qt passes a changed size hint on to the layouts only from controls that are
// shown; what changed while the window was hidden (a new font, the filled
// zone list) is taken in here, every layout asked again.
void RelayOut(QWidget* AForm) {
    for (QWidget* widget : AForm->findChildren<QWidget*>())
        widget->updateGeometry();
    for (QLayout* layout : AForm->findChildren<QLayout*>())
        layout->invalidate();
    if (QLayout* top = AForm->layout())
        top->activate();
}

// A list box that can grow shows each of its entries whole.
QStringList ListTexts(const QWidget* AField) {
    const auto* box = qobject_cast<const QComboBox*>(AField);
    QStringList texts;
    if (!box || box->isEditable() || box->maximumWidth() < QWIDGETSIZE_MAX)
        return texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

QStringList WidestTexts(const QString& AControlName) {
    if (AControlName == QLatin1String("edSunSign") || AControlName == QLatin1String("edMoonSign"))
        return NameTexts("ZodiacSign", StarSignNames);
    if (AControlName == QLatin1String("edMoonPhase"))
        return NameTexts("MoonPhase", LunarPhaseNames);
    // The whole hours, and the ids the closed box shows for the named zones.
    if (AControlName == QLatin1String("cxTimeZone")) {
        QStringList texts;
        for (int offset = MinTimeZoneOffset; offset <= MaxTimeZoneOffset; ++offset)
            texts << TimeZoneText(offset);
        for (const QByteArray& zone : NamedZoneIds())
            texts << QString::fromLatin1(zone);
        return texts;
    }
    for (const TWidestText& entry : kWidestNumbers) {
        if (AControlName == QLatin1String(entry.ControlName))
            return WithBothSeparators(entry.Texts);
    }
    return {};
}

void FitFieldsToWidestTexts(QWidget* AForm) {
    for (QWidget* field : AForm->findChildren<QWidget*>()) {
        QStringList texts = WidestTexts(field->objectName());
        if (texts.isEmpty())
            texts = ListTexts(field);
        if (texts.isEmpty())
            texts = DateTimeTexts(field);
        if (texts.isEmpty())
            continue;
        // The designed width stays the least width; it is kept the first time.
        QVariant designed = field->property(kDesignedWidth);
        if (!designed.isValid()) {
            designed = field->minimumWidth();
            field->setProperty(kDesignedWidth, designed);
        }
        const int needed = FieldWidth(field, WidestAdvance(field, texts));
        field->setMinimumWidth(std::max(designed.toInt(), needed));
    }
    RelayOut(AForm);
}
