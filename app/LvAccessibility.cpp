#include "app/LvAccessibility.h"

#include "app/LvTabOrder.h"
#include "format/DisplayTable.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <optional>

namespace {

// How far a caption label may sit above its field and a unit label right of
// it, in the window's design pixels.
constexpr int kCaptionGap = 25;
constexpr int kCaptionIndent = 5;
constexpr int kUnitGap = 12;

struct TSpokenUnit {
    const char* Symbol;
    const char* Words;
};

// Screen readers spell single symbols letter by letter or skip them.
constexpr TSpokenUnit kSpokenUnits[] = {
    {"°", QT_TRANSLATE_NOOP("LvAccessibility", "Grad")},
    {"'", QT_TRANSLATE_NOOP("LvAccessibility", "Bogenminuten")},
    {"h", QT_TRANSLATE_NOOP("LvAccessibility", "Stunden")},
    {"min", QT_TRANSLATE_NOOP("LvAccessibility", "Minuten")},
    {"s", QT_TRANSLATE_NOOP("LvAccessibility", "Sekunden")},
    {"m", QT_TRANSLATE_NOOP("LvAccessibility", "Metern")},
};

// Short names of the picture buttons and the saved-places box, which show no
// text; their hints say at more length what they do.
struct TButtonName {
    const char* ControlName;
    const char* Name;
};
constexpr TButtonName kButtonNames[] = {
    {"btSavePos", QT_TRANSLATE_NOOP("LvAccessibility", "Ort in Liste speichern")},
    {"cbPosList", QT_TRANSLATE_NOOP("LvAccessibility", "Gespeicherten Ort abrufen")},
    {"btRemPos", QT_TRANSLATE_NOOP("LvAccessibility", "Ort aus der Liste löschen")},
    {"btDeltaT", QT_TRANSLATE_NOOP("LvAccessibility", "Delta T aus Datum berechnen")},
    {"btToday", QT_TRANSLATE_NOOP("LvAccessibility", "Datum und Uhrzeit auf jetzt setzen")},
    {"btnCalc", QT_TRANSLATE_NOOP("LvAccessibility", "Berechnen")},
    {"btCopyResults", QT_TRANSLATE_NOOP("LvAccessibility", "Ergebnisse kopieren")},
    {"btnChart", QT_TRANSLATE_NOOP("LvAccessibility", "Verlauf anzeigen")},
    {"BitBtn1", QT_TRANSLATE_NOOP("LvAccessibility", "Über das Programm")},
    {"btExit", QT_TRANSLATE_NOOP("LvAccessibility", "Programm beenden")},
};

// The twilight pages are named by adjectives ("Bürgerlich", "Nautisch",
// "Astronomisch"); the inflected form leads the spoken name.
QString TwilightCaption(const QString& APage, const QString& ACaption) {
    return QCoreApplication::translate("LvAccessibility", "%1e Dämmerung %2").arg(APage, ACaption);
}

// Captions that continue their box's caption ("vom Erdmittelpunkt" under
// "Entfernung", "morgens" on a twilight page) are spoken with it.
QString ResultCaption(const TDisplayField& AField) {
    const QString caption = DisplayTableText(AField.Caption);
    const QString page = DisplayTableText(AField.Page);
    if (!page.isEmpty())
        return TwilightCaption(page, caption);
    if (!caption.isEmpty() && caption.front().isLower())
        return DisplayTableText(AField.Group) + u' ' + caption;
    return caption;
}

// The captions of the group boxes around a control, innermost first, up to the form.
QStringList GroupTitles(const QWidget* AControl, const QWidget* AForm) {
    QStringList titles;
    for (const QWidget* w = AControl->parentWidget(); w && w != AForm; w = w->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            titles << box->title();
    }
    return titles;
}

// The band a control sits in: the outermost group box around it.
QString BandOf(const QWidget* AControl, const QWidget* AForm) {
    const QStringList titles = GroupTitles(AControl, AForm);
    return titles.isEmpty() ? QString() : titles.back();
}

QString GroupOf(const QWidget* AControl, const QWidget* AForm) {
    const QStringList titles = GroupTitles(AControl, AForm);
    return titles.isEmpty() ? QString() : titles.front();
}

QList<QLabel*> SiblingTextLabels(const QWidget* AControl) {
    QList<QLabel*> labels;
    if (!AControl->parentWidget())
        return labels;
    for (QLabel* label :
         AControl->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            labels << label;
    }
    return labels;
}

// The label whose text stands over the control, flush with its left edge;
// a label made its caption in the form's design comes first.
QLabel* CaptionLabel(const QWidget* AControl) {
    for (QLabel* label : SiblingTextLabels(AControl)) {
        if (label->buddy() == AControl)
            return label;
    }
    const QRect field = AControl->geometry();
    QLabel* best = nullptr;
    int bestGap = kCaptionGap + 1;
    for (QLabel* label : SiblingTextLabels(AControl)) {
        const QRect place = label->geometry();
        const int gap = field.y() - place.y();
        if (gap > 0 && gap < bestGap && std::abs(place.x() - field.x()) <= kCaptionIndent) {
            best = label;
            bestGap = gap;
        }
    }
    return best;
}

// The label right after the control on its line.
QLabel* UnitLabel(const QWidget* AControl) {
    const QRect field = AControl->geometry();
    const int fieldRight = field.x() + field.width();
    for (QLabel* label : SiblingTextLabels(AControl)) {
        const QRect place = label->geometry();
        const int middle = place.y() + place.height() / 2;
        const int gap = place.x() - fieldRight;
        if (middle >= field.y() && middle < field.y() + field.height() && gap >= -kCaptionIndent &&
            gap <= kUnitGap)
            return label;
    }
    return nullptr;
}

std::optional<QString> FixedButtonName(const QWidget* AButton) {
    for (const TButtonName& entry : kButtonNames) {
        if (AButton->objectName() == QLatin1String(entry.ControlName))
            return QString::fromUtf8(entry.Name);
    }
    return std::nullopt;
}

// A button that shows only a picture is named by its short name, else by its
// hint; a button without a hint shows its name on hover.
void NamePictureButton(QAbstractButton* AButton) {
    const QString name = FixedButtonName(AButton).value_or(AButton->toolTip());
    AButton->setAccessibleName(name);
    if (AButton->toolTip().isEmpty())
        AButton->setToolTip(name);
}

// An input's name: the caption over it, else its short name (the saved
// places show only an arrow), else the caption of its box (the twilight kind).
QString InputName(QWidget* AInput, const QWidget* AForm) {
    const QString band = BandOf(AInput, AForm);
    if (const auto* button = qobject_cast<const QAbstractButton*>(AInput))
        return FieldAccessibleName(button->text(), {}, band);
    const QLabel* unit = UnitLabel(AInput);
    const QString unitText = unit ? unit->text() : QString();
    if (const QLabel* caption = CaptionLabel(AInput))
        return FieldAccessibleName(caption->text(), unitText, band);
    if (const std::optional<QString> name = FixedButtonName(AInput))
        return *name;
    return FieldAccessibleName(GroupOf(AInput, AForm), unitText, band);
}

QString ControlName(QWidget* AControl, const QWidget* AForm) {
    if (const TDisplayField* field = FindDisplayField(AControl->objectName()))
        return FieldAccessibleName(ResultCaption(*field), QString::fromUtf8(field->Unit),
                                   BandOf(AControl, AForm));
    return InputName(AControl, AForm);
}

bool IsPictureButton(const QWidget* AControl) {
    const auto* button = qobject_cast<const QAbstractButton*>(AControl);
    return button && button->text().isEmpty();
}

// The caption label moves the focus to its field and tells assistive tools
// which text labels it.
void LinkCaption(QWidget* AControl) {
    if (QLabel* caption = CaptionLabel(AControl))
        caption->setBuddy(AControl);
}

// Date and time boxes hand the focus to their inner edit, and a screen
// reader announces that edit, so it carries the same name.
// The hint, which says what the control is for, is its description.
void NameControl(QWidget* AControl, const QString& AName) {
    AControl->setAccessibleName(AName);
    AControl->setAccessibleDescription(AControl->toolTip());
    if (QWidget* inner = AControl->focusProxy()) {
        inner->setAccessibleName(AName);
        inner->setAccessibleDescription(AControl->toolTip());
    }
}

// Results are read-only but still taken by Tab, so they can be selected and
// copied without a mouse.
void KeepResultsReachable(QWidget* AForm) {
    for (QLineEdit* edit : AForm->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly())
            edit->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace

QString SpokenUnit(const QString& AUnit) {
    for (const TSpokenUnit& unit : kSpokenUnits) {
        if (AUnit == QString::fromUtf8(unit.Symbol))
            return QCoreApplication::translate("LvAccessibility", unit.Words);
    }
    return AUnit;
}

QString FieldAccessibleName(const QString& ACaption, const QString& AUnit, const QString& ABand) {
    QString name = ACaption;
    if (!AUnit.isEmpty())
        name += QCoreApplication::translate("LvAccessibility", " in ") + SpokenUnit(AUnit);
    if (!ABand.isEmpty())
        name += QStringLiteral(" (") + ABand + u')';
    return name;
}

void SetupAccessibility(QWidget* AForm) {
    KeepResultsReachable(AForm);
    for (QWidget* control : ReadingOrder(AForm)) {
        if (IsPictureButton(control)) {
            NamePictureButton(static_cast<QAbstractButton*>(control));
            control->setAccessibleDescription(control->toolTip());
            continue;
        }
        LinkCaption(control);
        NameControl(control, ControlName(control, AForm));
    }
    SetReadingTabOrder(AForm);
}
