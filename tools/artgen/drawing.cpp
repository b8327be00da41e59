#include "drawing.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

bool fontIsAvailable(const QString &family)
{
    if (!QFontDatabase::families().contains(family))
        return false;
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(font).family() == family;
}

QFont makeFont(const QString &family, int pixelSize, QFont::Weight weight, bool italic,
               qreal letterSpacing)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setKerning(true);
    // Merging would pull a glyph from whatever other font is installed.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing != 0.0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QFont fittedFont(const QString &text, qreal maxWidth, int maxPixelSize, const QString &family,
                 QFont::Weight weight, bool italic, qreal letterSpacing)
{
    constexpr int minPixelSize = 6;
    for (int size = maxPixelSize; size > minPixelSize; --size) {
        const QFont font = makeFont(family, size, weight, italic, letterSpacing);
        if (textPath(text, font).boundingRect().width() <= maxWidth)
            return font;
    }
    return makeFont(family, minPixelSize, weight, italic, letterSpacing);
}

QPainterPath textPath(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath placeCentred(const QPainterPath &path, qreal centreX, qreal baselineY)
{
    return path.translated(centreX - path.boundingRect().center().x(), baselineY);
}

qreal lineStackHeight(int lineCount, const LineStyle &style)
{
    return style.barHeight + (lineCount - 1) * style.pitch;
}

void drawLineStack(QPainter &painter, QPointF topLeft, std::string_view lines,
                   const LineStyle &style, const QBrush &brush)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    const auto count = static_cast<int>(lines.size());
    for (int fromTop = 0; fromTop < count; ++fromTop) {
        const bool yang = lines[static_cast<std::size_t>(count - 1 - fromTop)] == '1';
        const qreal y = topLeft.y() + fromTop * style.pitch;
        if (yang) {
            painter.drawRoundedRect(QRectF(topLeft.x(), y, style.width, style.barHeight),
                                    style.cornerRadius, style.cornerRadius);
        } else {
            const qreal half = (style.width - style.yinGap) / 2;
            painter.drawRoundedRect(QRectF(topLeft.x(), y, half, style.barHeight),
                                    style.cornerRadius, style.cornerRadius);
            painter.drawRoundedRect(
                QRectF(topLeft.x() + style.width - half, y, half, style.barHeight),
                style.cornerRadius, style.cornerRadius);
        }
    }
    painter.restore();
}

namespace {

// Every pictogram is designed on a 100 x 100 canvas; stroke widths below are
// in those units and shrink with the pictogram.
constexpr qreal kPictogramCanvas = 100.0;
constexpr qreal kOutline = 5.0;

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawSky(QPainter &p, const PictogramPalette &c)
{
    const QPointF sun(64, 34);
    p.setPen(roundPen(c.ink, kOutline));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = ray * std::numbers::pi / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        p.drawLine(sun + direction * 24, sun + direction * 32);
    }
    p.setBrush(c.shade);
    p.drawEllipse(sun, 17, 17);

    // Built by union rather than as one multi-ellipse path: with the default
    // odd-even fill the overlaps of the puffs would turn into holes.
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(10, 62, 76, 24), 12, 12);
    for (const auto &[centre, radius] : {std::pair{QPointF(26, 70), 16.0},
                                         std::pair{QPointF(48, 58), 21.0},
                                         std::pair{QPointF(70, 70), 15.0}}) {
        QPainterPath puff;
        puff.addEllipse(centre, radius, radius);
        cloud = cloud.united(puff);
    }
    p.setBrush(c.paper);
    p.drawPath(cloud);
}

void drawField(QPainter &p, const PictogramPalette &c)
{
    const QPolygonF field({{4, 92}, {96, 92}, {78, 56}, {22, 56}});
    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.light);
    p.drawPolygon(field);

    p.setPen(roundPen(c.ink, 3.5));
    constexpr std::array<std::pair<qreal, qreal>, 3> furrows = {{{30, 40}, {50, 50}, {70, 60}}};
    for (const auto &[bottomX, topX] : furrows)
        p.drawLine(QPointF(bottomX, 92), QPointF(topX, 56));

    // A seedling makes the plain read as soil that bears, not as a mere box.
    p.setPen(roundPen(c.ink, kOutline));
    p.drawLine(QPointF(50, 52), QPointF(50, 22));
    p.setBrush(c.shade);
    QPainterPath leftLeaf(QPointF(50, 34));
    leftLeaf.cubicTo(QPointF(40, 16), QPointF(24, 18), QPointF(20, 22));
    leftLeaf.cubicTo(QPointF(26, 34), QPointF(38, 40), QPointF(50, 34));
    p.drawPath(leftLeaf);
    QPainterPath rightLeaf(QPointF(50, 26));
    rightLeaf.cubicTo(QPointF(58, 8), QPointF(74, 8), QPointF(80, 12));
    rightLeaf.cubicTo(QPointF(74, 24), QPointF(62, 30), QPointF(50, 26));
    p.drawPath(rightLeaf);
}

void drawLightning(QPainter &p, const PictogramPalette &c)
{
    const QPolygonF bolt({{62, 4}, {20, 56}, {46, 56}, {32, 96}, {82, 40}, {55, 40}, {72, 4}});
    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.shade);
    p.drawPolygon(bolt);
}

void drawTree(QPainter &p, const PictogramPalette &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawRect(QRectF(44, 70, 12, 26));

    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.shade);
    constexpr std::array<std::array<qreal, 3>, 3> tiers = {{{6, 30, 40}, {24, 24, 60}, {42, 16, 78}}};
    // Drawn top tier last so each tier overlaps the one below it.
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        const auto [top, halfWidthTop, bottom] = *tier;
        const qreal halfWidth = halfWidthTop + (bottom - top) * 0.55;
        p.drawPolygon(QPolygonF({{50, top}, {50 + halfWidth, bottom}, {50 - halfWidth, bottom}}));
    }
}

void drawWaves(QPainter &p, const PictogramPalette &c)
{
    p.setPen(roundPen(c.ink, 7));
    p.setBrush(Qt::NoBrush);
    constexpr qreal amplitude = 9;
    constexpr qreal halfPeriod = 21;
    for (const qreal y : {28.0, 52.0, 76.0}) {
        QPainterPath wave(QPointF(8, y));
        for (int segment = 0; segment < 4; ++segment) {
            const qreal x0 = 8 + segment * halfPeriod;
            const qreal dy = (segment % 2 == 0) ? -amplitude : amplitude;
            wave.cubicTo(QPointF(x0 + halfPeriod * 0.35, y + dy), QPointF(x0 + halfPeriod * 0.65, y + dy),
                         QPointF(x0 + halfPeriod, y));
        }
        p.drawPath(wave);
    }
}

void drawFlame(QPainter &p, const PictogramPalette &c)
{
    QPainterPath outer(QPointF(52, 4));
    outer.cubicTo(QPointF(56, 28), QPointF(86, 42), QPointF(82, 68));
    outer.cubicTo(QPointF(79, 88), QPointF(64, 96), QPointF(50, 96));
    outer.cubicTo(QPointF(34, 96), QPointF(18, 86), QPointF(18, 66));
    outer.cubicTo(QPointF(18, 50), QPointF(28, 44), QPointF(32, 30));
    outer.cubicTo(QPointF(40, 40), QPointF(40, 48), QPointF(40, 52));
    outer.cubicTo(QPointF(46, 38), QPointF(54, 24), QPointF(52, 4));
    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.shade);
    p.drawPath(outer);

    QPainterPath inner(QPointF(52, 46));
    inner.cubicTo(QPointF(58, 60), QPointF(68, 68), QPointF(66, 80));
    inner.cubicTo(QPointF(64, 90), QPointF(57, 92), QPointF(50, 92));
    inner.cubicTo(QPointF(42, 92), QPointF(34, 88), QPointF(34, 78));
    inner.cubicTo(QPointF(34, 66), QPointF(48, 62), QPointF(52, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    p.drawPath(inner);
}

void drawMountain(QPainter &p, const PictogramPalette &c)
{
    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.light);
    p.drawPolygon(QPolygonF({{66, 26}, {97, 90}, {36, 90}}));
    p.setBrush(c.shade);
    p.drawPolygon(QPolygonF({{38, 10}, {76, 90}, {3, 90}}));

    // Snow cap: follows the flanks of the front peak, jagged lower edge.
    p.setPen(Qt::NoPen);
    p.setBrush(c.paper);
    p.drawPolygon(QPolygonF({{38, 14}, {50, 38}, {44, 33}, {38, 40}, {32, 33}, {26, 38}}));
}

void drawLake(QPainter &p, const PictogramPalette &c)
{
    // Reeds on the shore tell the still lake apart from the running water.
    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.ink);
    for (const auto &[base, top] : {std::pair{QPointF(20, 62), QPointF(14, 10)},
                                    std::pair{QPointF(32, 60), QPointF(34, 20)}}) {
        p.drawLine(base, top);
        p.drawEllipse(QRectF(top.x() - 6, top.y() + 4, 12, 24));
    }

    p.setPen(roundPen(c.ink, kOutline));
    p.setBrush(c.shade);
    p.drawEllipse(QPointF(52, 68), 45, 26);

    p.setPen(roundPen(c.paper, 5));
    p.drawLine(QPointF(26, 64), QPointF(48, 64));
    p.drawLine(QPointF(50, 78), QPointF(76, 78));
    p.drawLine(QPointF(60, 54), QPointF(78, 54));
}

} // namespace

void drawTrigramPictogram(QPainter &painter, Trigram trigram, const QRectF &box,
                          const PictogramPalette &palette)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / kPictogramCanvas, box.height() / kPictogramCanvas);
    switch (trigram) {
    case Trigram::Kien: drawSky(painter, palette); break;
    case Trigram::Kun: drawField(painter, palette); break;
    case Trigram::Dschen: drawLightning(painter, palette); break;
    case Trigram::Sun: drawTree(painter, palette); break;
    case Trigram::Kan: drawWaves(painter, palette); break;
    case Trigram::Li: drawFlame(painter, palette); break;
    case Trigram::Gen: drawMountain(painter, palette); break;
    case Trigram::Dui: drawLake(painter, palette); break;
    }
    painter.restore();
}

void drawTaiji(QPainter &painter, QPointF centre, qreal radius, const QBrush &light,
               const QBrush &dark)
{
    const qreal half = radius / 2;
    QPainterPath rightHalf;
    rightHalf.moveTo(0, -radius);
    rightHalf.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90, -180);
    rightHalf.closeSubpath();
    QPainterPath upperBulge;
    upperBulge.addEllipse(QPointF(0, -half), half, half);
    QPainterPath lowerBulge;
    lowerBulge.addEllipse(QPointF(0, half), half, half);
    const QPainterPath darkPart = rightHalf.subtracted(upperBulge).united(lowerBulge);

    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.setBrush(dark);
    painter.drawPath(darkPart);
    const qreal eye = radius * 0.16;
    painter.drawEllipse(QPointF(0, -half), eye, eye);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(0, half), eye, eye);
    painter.restore();
}

} // namespace artgen
