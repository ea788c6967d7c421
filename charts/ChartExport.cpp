// PNG, SVG and clipboard pictures of a chart page.
#include "charts/ChartExport.h"

#include "charts/ChartView.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Turns a chart page into an SVG or PNG file or a clipboard picture without drawing anything
// itself. SvgOf lets the chart's Render paint into an SVG generator, while the PNG and clipboard
// paths take the bitmap of RenderImage. SaveChartImage picks the path by the file name and writes
// through a QSaveFile, so the target is replaced by the final commit alone.
QByteArray SvgOf(const TChartView& AChart) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(AChart.size());
    generator.setViewBox(QRect(QPoint(0, 0), AChart.size()));
    generator.setTitle(QCoreApplication::translate("ChartExport", "Verlauf"));
    generator.setDescription(AChart.Summary());
    QPainter painter(&generator);
    painter.setFont(AChart.font());
    AChart.Render(painter, QSizeF(AChart.size()));
    // The generator completes the document when painting ends, so the buffer may be read only
    // after this.
    painter.end();
    return buffer.data();
}

QString WriteError(const QString& AFileName, const QString& AReason) {
    return QCoreApplication::translate("ChartExport",
                                       "Das Bild konnte nicht als „%1“ gespeichert werden: %2")
        .arg(AFileName, AReason);
}

} // namespace

TChartImageFormat ChartImageFormatOf(const QString& AFileName) {
    return AFileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
               ? TChartImageFormat::ciSvg
               : TChartImageFormat::ciPng;
}

QString SaveChartImage(const TChartView& AChart, const QString& AFileName) {
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly))
        return WriteError(AFileName, file.errorString());
    if (ChartImageFormatOf(AFileName) == TChartImageFormat::ciSvg) {
        const QByteArray svg = SvgOf(AChart);
        // A short write counts as a failure too. Returning here drops the uncommitted QSaveFile,
        // which leaves an earlier file of that name as it was.
        if (file.write(svg) != svg.size())
            return WriteError(AFileName, file.errorString());
    } else {
        QImageWriter writer(&file, "png");
        if (!writer.write(AChart.RenderImage()))
            return WriteError(AFileName, writer.errorString());
    }
    // The data reaches the target name here; a failure at this step is reported like the others.
    if (!file.commit())
        return WriteError(AFileName, file.errorString());
    return {};
}

void CopyChartImage(const TChartView& AChart) {
    QGuiApplication::clipboard()->setImage(AChart.RenderImage());
}
