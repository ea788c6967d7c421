/*
 * A QPainter opened on the recorder fetches the private engine through paintEngine, and each text
 * item it sends arrives in drawTextItem, which appends it to the owner's list in drawing order.
 * Pixmaps are accepted and dropped. The list keeps growing from one paint to the next until Clear
 * empties it.
 */
#pragma once
// A paint device that draws nothing and records every text written on it
// with its font, so a test can check what a draw handler writes where.
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <vector>

struct TRecordedText {
    QString Text;
    QFont Font;
    QPointF Pos;
};

class TTextRecorder : public QPaintDevice {
public:
    // The engine may only store this pointer here, as FTexts is not constructed yet.
    TTextRecorder() : FEngine(this) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const std::vector<TRecordedText>& Texts() const { return FTexts; }
    void Clear() { FTexts.clear(); }

protected:
    int metric(PaintDeviceMetric AMetric) const override;

private:
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(TTextRecorder* AOwner) : QPaintEngine(AllFeatures), FOwner(AOwner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Transforms are dropped here too, so Pos stays in the painter's logical coordinates.
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& APos, const QTextItem& AItem) override {
            FOwner->FTexts.push_back({AItem.text(), AItem.font(), APos});
        }
        Type type() const override { return User; }

    private:
        TTextRecorder* FOwner;
    };

    // Mutable because the const paintEngine must hand out a non-const pointer.
    mutable TEngine FEngine;
    std::vector<TRecordedText> FTexts;
};

inline int TTextRecorder::metric(PaintDeviceMetric AMetric) const {
    switch (AMetric) {
    case PdmWidth:
    case PdmHeight:
        return 400;
    // 400 pixels at 96 dpi are 400 / 96 * 25.4 = 105.8 mm, rounded to 106.
    case PdmWidthMM:
    case PdmHeightMM:
        return 106;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
