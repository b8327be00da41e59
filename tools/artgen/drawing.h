#pragma once

#include "hexagrams.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <string_view>

class QPainter;

namespace artgen {

inline const QString kSansFamily = QStringLiteral("DejaVu Sans");
inline const QString kSerifFamily = QStringLiteral("DejaVu Serif");

// True if the font database resolves `family` to itself rather than to a
// fallback; the pictures would silently change on another machine otherwise.
bool fontIsAvailable(const QString &family);

QFont makeFont(const QString &family, int pixelSize, QFont::Weight weight = QFont::Normal,
               bool italic = false, qreal letterSpacing = 0.0);

// Largest pixel size up to maxPixelSize at which `text` fits into maxWidth;
// the logos use it so the title never runs into the motif or the frame.
QFont fittedFont(const QString &text, qreal maxWidth, int maxPixelSize, const QString &family,
                 QFont::Weight weight = QFont::Normal, bool italic = false,
                 qreal letterSpacing = 0.0);

// Text as outlines with the baseline at y = 0 and the pen origin at x = 0.
// Outlines are unhinted, so they scale cleanly and do not depend on the
// rasteriser's hinting settings.
QPainterPath textPath(const QString &text, const QFont &font);

// Moves `path` so that its bounding box is horizontally centred on centreX
// and its baseline sits at baselineY.
QPainterPath placeCentred(const QPainterPath &path, qreal centreX, qreal baselineY);

// Geometry of a stack of yin/yang bars.
struct LineStyle {
    qreal width = 0;
    qreal barHeight = 0;
    qreal pitch = 0;        // distance from the top of one bar to the next
    qreal yinGap = 0;       // width of the break in a yin line
    qreal cornerRadius = 0;
};

// Draws lines (encoded bottom..top as '1'/'0') with the top bar's top-left
// corner at `topLeft`; the first character ends up at the bottom.
void drawLineStack(QPainter &painter, QPointF topLeft, std::string_view lines,
                   const LineStyle &style, const QBrush &brush);

qreal lineStackHeight(int lineCount, const LineStyle &style);

// Tones used by the trigram pictograms; the sheet is greyscale, but the
// pictograms do not assume it.
struct PictogramPalette {
    QColor ink;
    QColor shade;
    QColor light;
    QColor paper;
};

// Draws the nature image of a trigram (sky, field, lightning, tree, waves,
// flame, mountain, lake) scaled into the square `box`.
void drawTrigramPictogram(QPainter &painter, Trigram trigram, const QRectF &box,
                          const PictogramPalette &palette);

// Yin-yang disc centred at `centre`.
void drawTaiji(QPainter &painter, QPointF centre, qreal radius, const QBrush &light,
               const QBrush &dark);

} // namespace artgen
