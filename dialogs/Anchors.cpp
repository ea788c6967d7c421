/*
 * Attaches a keeper object to each control with an "anchors" property; the keeper filters the
 * parent's events and moves the control on a resize. Each new geometry is derived from the one
 * recorded at the start, not from the previous one, so repeated resizing adds up no error.
 */
#include "dialogs/Anchors.h"

#include <QEvent>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace {

struct TEdges {
    bool Left = true;
    bool Top = true;
    bool Right = false;
    bool Bottom = false;
};

// Names are compared whole, ignoring case but not blanks, so they must follow the commas directly.
// An edge not named is false.
TEdges ParseEdges(const QString& AText) {
    const QStringList names = AText.split(u',', Qt::SkipEmptyParts);
    const auto has = [&names](const char* AName) {
        return names.contains(QLatin1String(AName), Qt::CaseInsensitive);
    };
    return {has("left"), has("top"), has("right"), has("bottom")};
}

// Start and extent of a control along one axis, for a parent extent grown by ADelta.
void Follow(int& AStart, int& AExtent, bool ANear, bool AFar, int ADelta) {
    // With start 10, extent 80 and a parent grown by 50, both edges give extent 130, the far edge
    // alone gives start 60, and otherwise nothing changes.
    if (ANear && AFar)
        AExtent += ADelta;
    else if (AFar)
        AStart += ADelta;
}

// Repositions one control whenever its parent is resized.
class TAnchorKeeper : public QObject {
public:
    // Needs a control with a parent. Its geometry and the parent's size are recorded together, as
    // later differences refer to this pair.
    TAnchorKeeper(QWidget* AControl, const TEdges& AEdges)
        : QObject(AControl), FControl(AControl), FEdges(AEdges), FDesigned(AControl->geometry()),
          FParentSize(AControl->parentWidget()->size()) {
        AControl->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Resize && AWatched == FControl->parentWidget())
            Reposition();
        // False passes the event on, so the parent still handles its own resize.
        return false;
    }

private:
    void Reposition() {
        const QSize now = FControl->parentWidget()->size();
        int x = FDesigned.x(), w = FDesigned.width();
        int y = FDesigned.y(), h = FDesigned.height();
        Follow(x, w, FEdges.Left, FEdges.Right, now.width() - FParentSize.width());
        Follow(y, h, FEdges.Top, FEdges.Bottom, now.height() - FParentSize.height());
        FControl->setGeometry(x, y, w, h);
    }

    QWidget* FControl;
    TEdges FEdges;
    QRect FDesigned;
    QSize FParentSize;
};

} // namespace

void ApplyDesignedAnchors(QWidget* AForm) {
    // The search includes nested controls; each follows its direct parent, not the form.
    for (QWidget* control : AForm->findChildren<QWidget*>()) {
        const QVariant anchors = control->property("anchors");
        if (anchors.isValid() && control->parentWidget())
            new TAnchorKeeper(control, ParseEdges(anchors.toString()));
    }
}
