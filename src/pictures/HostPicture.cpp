// The host's head-and-shoulders picture, drawn by the program: a woman with
// short red hair and glasses, in a dark jacket, lit from the front against a
// black ground.
#include "pictures/HostPicture.h"

#include "pictures/PixmapForRatio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <initializer_list>

namespace {

constexpr int kHostWidth = 200;
constexpr int kHostHeight = 198;
constexpr double kMiddle = kHostWidth / 2.0;

const QColor kSkinLight(246, 212, 188);
const QColor kSkinShade(214, 158, 128);
const QColor kSkinShadow(150, 96, 74);
const QColor kHairLight(214, 110, 62);
const QColor kHairBase(166, 66, 36);
const QColor kHairDark(96, 34, 18);
const QColor kJacketLit(70, 76, 94);
const QColor kJacketDark(22, 24, 32);
const QColor kBlouseLit(244, 240, 232);
const QColor kBlouseShade(196, 188, 176);
const QColor kFrame(34, 30, 34);
const QColor kEyeWhite(248, 244, 240);
const QColor kIris(88, 110, 70);
const QColor kPupil(20, 16, 16);
const QColor kLash(60, 34, 28);
const QColor kBlush(232, 130, 120);
const QColor kShoulderLight(150, 160, 190);
const QColor kLips(178, 84, 88);

const QPointF kLeftEye(88, 92);
const QPointF kRightEye(112, 92);

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Shapes are drawn once for the left half and mirrored for the right, so the
// figure is symmetrical about the middle of the picture.
QTransform mirrorAcrossMiddle()
{
    QTransform flip;
    flip.translate(kHostWidth, 0);
    flip.scale(-1, 1);
    return flip;
}

// A filled shape and its mirror image as one seamless shape: the halves
// overlap a little across the middle, so that no hairline of the ground shows
// between them however large the picture is drawn.
QPainterPath mirroredShape(const QPainterPath& leftHalf)
{
    constexpr double kOverlap = 0.75;
    QPainterPath widened = leftHalf;
    for (int i = 0; i < widened.elementCount(); ++i) {
        const QPainterPath::Element point = widened.elementAt(i);
        if (qAbs(point.x - kMiddle) < 0.01)
            widened.setElementPositionAt(i, kMiddle + kOverlap, point.y);
    }
    return widened.united(mirrorAcrossMiddle().map(widened));
}

// An open line and its mirror image, to be stroked.
QPainterPath mirroredLine(const QPainterPath& leftLine)
{
    QPainterPath both = leftLine;
    both.addPath(mirrorAcrossMiddle().map(leftLine));
    return both;
}

void drawJacket(QPainter& painter)
{
    QPainterPath leftHalf;
    leftHalf.moveTo(kMiddle, kHostHeight);
    leftHalf.lineTo(18, kHostHeight);
    leftHalf.cubicTo(18, 174, 24, 157, 46, 150);
    leftHalf.cubicTo(62, 145, 76, 141, 84, 136);
    leftHalf.lineTo(kMiddle, 136);
    leftHalf.closeSubpath();

    QRadialGradient light(QPointF(kMiddle, 150), 95);
    light.setColorAt(0.0, kJacketLit);
    light.setColorAt(1.0, kJacketDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(mirroredShape(leftHalf));

    // A faint edge of light along the shoulders keeps them clear of the ground.
    QPainterPath leftShoulder;
    leftShoulder.moveTo(19, 180);
    leftShoulder.cubicTo(21, 165, 28, 155, 46, 150);
    leftShoulder.cubicTo(62, 145, 74, 141, 80, 138);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(kShoulderLight, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(mirroredLine(leftShoulder));
}

// The blouse shows in the V between the lapels, with a scooped neckline.
void drawBlouse(QPainter& painter)
{
    QPainterPath opening;
    opening.moveTo(82, 136);
    opening.quadTo(kMiddle, 148, 118, 136);
    opening.lineTo(kMiddle, 184);
    opening.closeSubpath();
    QLinearGradient shade(QPointF(kMiddle, 136), QPointF(kMiddle, 184));
    shade.setColorAt(0.0, kBlouseLit);
    shade.setColorAt(1.0, kBlouseShade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(opening);
}

void drawLapels(QPainter& painter)
{
    QPainterPath leftLapel;
    leftLapel.moveTo(83, 134);
    leftLapel.lineTo(kMiddle, 186);
    leftLapel.lineTo(69, 154);
    leftLapel.lineTo(74, 148);
    leftLapel.lineTo(71, 144);
    leftLapel.closeSubpath();

    QLinearGradient light(QPointF(70, 140), QPointF(kMiddle, 186));
    light.setColorAt(0.0, kJacketLit.darker(115));
    light.setColorAt(1.0, kJacketLit.darker(150));
    painter.setBrush(light);
    painter.setPen(QPen(kJacketDark.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(mirroredShape(leftLapel));
}

void drawNeck(QPainter& painter)
{
    QPainterPath leftHalf;
    leftHalf.moveTo(kMiddle, 108);
    leftHalf.lineTo(88, 108);
    leftHalf.cubicTo(88, 126, 87, 136, 82, 142);
    leftHalf.lineTo(kMiddle, 160);
    leftHalf.closeSubpath();

    // Shadowed under the chin, catching the light lower down.
    QLinearGradient light(QPointF(kMiddle, 112), QPointF(kMiddle, 150));
    light.setColorAt(0.0, kSkinShadow);
    light.setColorAt(0.45, kSkinShade);
    light.setColorAt(1.0, kSkinLight.darker(105));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(mirroredShape(leftHalf));
}

QBrush hairBrush()
{
    QRadialGradient light(QPointF(88, 50), 70);
    light.setColorAt(0.0, kHairLight);
    light.setColorAt(0.55, kHairBase);
    light.setColorAt(1.0, kHairDark);
    return QBrush(light);
}

// The short crop behind the face, cut neatly above the ears.
void drawBackHair(QPainter& painter)
{
    QPainterPath leftHalf;
    leftHalf.moveTo(kMiddle, 35);
    leftHalf.cubicTo(74, 35, 62, 52, 62.5, 76);
    leftHalf.cubicTo(62.5, 83, 63, 89, 65, 93);
    leftHalf.cubicTo(67, 92, 70, 90, 72, 86);
    leftHalf.lineTo(kMiddle, 86);
    leftHalf.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(hairBrush());
    painter.drawPath(mirroredShape(leftHalf));
}

void drawEars(QPainter& painter)
{
    QPainterPath leftEar;
    leftEar.moveTo(73, 86);
    leftEar.cubicTo(68, 84, 64.5, 87, 65.5, 93);
    leftEar.cubicTo(66.5, 99, 69, 103, 74, 104);
    leftEar.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSkinShade);
    painter.drawPath(mirroredShape(leftEar));
}

void drawFace(QPainter& painter)
{
    QPainterPath leftHalf;
    leftHalf.moveTo(kMiddle, 50);
    leftHalf.cubicTo(82, 50, 71, 62, 71, 82);
    leftHalf.cubicTo(71, 98, 74, 108, 82, 117);
    leftHalf.cubicTo(89, 124, 95, 127, kMiddle, 127);
    leftHalf.closeSubpath();

    // Lit from the front: brightest at the middle of the face.
    QRadialGradient light(QPointF(kMiddle, 92), 36);
    light.setColorAt(0.0, kSkinLight);
    light.setColorAt(0.7, kSkinLight.darker(104));
    light.setColorAt(1.0, kSkinShade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(mirroredShape(leftHalf));

    for (const QPointF& cheek : {QPointF(84, 105), QPointF(116, 105)}) {
        QRadialGradient blush(cheek, 8);
        blush.setColorAt(0.0, withAlpha(kBlush, 70));
        blush.setColorAt(1.0, withAlpha(kBlush, 0));
        painter.setBrush(blush);
        painter.drawEllipse(cheek, 8, 8);
    }
}

void drawEye(QPainter& painter, const QPointF& centre)
{
    const double halfWidth = 5.5;
    QPainterPath almond;
    almond.moveTo(centre.x() - halfWidth, centre.y());
    almond.quadTo(centre.x(), centre.y() - 5, centre.x() + halfWidth, centre.y());
    almond.quadTo(centre.x(), centre.y() + 3.5, centre.x() - halfWidth, centre.y());

    painter.setPen(Qt::NoPen);
    painter.setBrush(kEyeWhite);
    painter.drawPath(almond);

    painter.save();
    painter.setClipPath(almond);
    painter.setBrush(kIris);
    painter.drawEllipse(centre, 2.8, 2.8);
    painter.setBrush(kPupil);
    painter.drawEllipse(centre, 1.3, 1.3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + QPointF(0.9, -0.9), 0.7, 0.7);
    painter.restore();

    // Upper lid and lashes.
    QPainterPath lid;
    lid.moveTo(centre.x() - halfWidth - 0.5, centre.y() + 0.3);
    lid.quadTo(centre.x(), centre.y() - 5.2, centre.x() + halfWidth + 0.5, centre.y() + 0.3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLash, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lid);
}

void drawBrows(QPainter& painter)
{
    QPainterPath leftBrow;
    leftBrow.moveTo(80, 84);
    leftBrow.quadTo(86, 79.5, 94, 82);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHairDark, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(mirroredLine(leftBrow));
}

void drawNoseAndMouth(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    QPainterPath bridge;
    bridge.moveTo(97.5, 95);
    bridge.cubicTo(97, 99, 96.5, 102, 96.5, 104);
    painter.setPen(QPen(withAlpha(kSkinShadow, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(bridge);

    QPainterPath tip;
    tip.moveTo(95.5, 105.5);
    tip.quadTo(kMiddle, 108.5, 104.5, 105.5);
    painter.setPen(QPen(withAlpha(kSkinShadow, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tip);

    // A closed smile: the lips part along a line that dips in the middle.
    const QPointF leftCorner(90.5, 113.5);
    const QPointF rightCorner(109.5, 113.5);
    QPainterPath upperLip;
    upperLip.moveTo(leftCorner);
    upperLip.quadTo(95, 111.5, kMiddle, 112.8);
    upperLip.quadTo(105, 111.5, rightCorner.x(), rightCorner.y());
    upperLip.quadTo(kMiddle, 118, leftCorner.x(), leftCorner.y());
    QPainterPath lowerLip;
    lowerLip.moveTo(leftCorner);
    lowerLip.quadTo(kMiddle, 118, rightCorner.x(), rightCorner.y());
    lowerLip.quadTo(kMiddle, 122, leftCorner.x(), leftCorner.y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLips.darker(112));
    painter.drawPath(upperLip);
    painter.setBrush(kLips);
    painter.drawPath(lowerLip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLips.darker(160), 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath parting;
    parting.moveTo(leftCorner - QPointF(0.5, 0.5));
    parting.quadTo(kMiddle, 118, rightCorner.x() + 0.5, rightCorner.y() - 0.5);
    painter.drawPath(parting);
}

// The fringe's lower edge, from the left temple to the right: locks swept
// to the right from a parting on the left, each ending in a point.
QPainterPath fringeEdge()
{
    QPainterPath edge;
    edge.moveTo(70.5, 90);
    edge.cubicTo(72, 82, 74, 74, 79, 68);
    edge.cubicTo(84, 64, 90, 65, 94, 69);
    edge.quadTo(94.5, 66, 97, 64.5);
    edge.cubicTo(102, 63.5, 107, 67, 110, 72);
    edge.quadTo(110.5, 68, 113, 66.5);
    edge.cubicTo(118, 68, 122, 73, 124, 80);
    edge.quadTo(125, 77, 127, 76);
    edge.cubicTo(129, 80, 130, 84, 130.5, 90);
    return edge;
}

// One strand of hair: a curve from its start through two control points.
struct Strand {
    QPointF start, first, second, end;
};

void drawStrands(QPainter& painter, const QColor& colour, std::initializer_list<Strand> strands)
{
    QPainterPath path;
    for (const Strand& strand : strands) {
        path.moveTo(strand.start);
        path.cubicTo(strand.first, strand.second, strand.end);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
}

void drawFringe(QPainter& painter)
{
    const QPainterPath edge = fringeEdge();

    // The fringe's soft shadow on the forehead.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(kSkinShadow, 70), 3.0, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(edge.translated(0, 1.5));

    // Fuller on the right, where the hair is swept to.
    QPainterPath fringe = edge;
    fringe.cubicTo(137, 62, 126, 37, 102, 37);
    fringe.cubicTo(82, 37, 66, 56, 70.5, 90);
    fringe.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(hairBrush());
    painter.drawPath(fringe);

    // Strands from the parting: darker in the hollows, lighter where the
    // light catches them.
    drawStrands(painter, withAlpha(kHairDark, 160),
                {{{83, 40}, {80, 46}, {78, 52}, {78, 58}},
                 {{82, 50}, {98, 50}, {106, 58}, {110, 70}},
                 {{86, 45}, {106, 46}, {118, 58}, {124, 78}}});
    drawStrands(painter, withAlpha(kHairLight, 170),
                {{{80, 56}, {86, 58}, {91, 62}, {93, 67}},
                 {{84, 47}, {96, 47}, {104, 54}, {108, 64}},
                 {{90, 41}, {110, 42}, {122, 54}, {127, 72}}});
}

void drawGlasses(QPainter& painter)
{
    const QSizeF lensSize(21, 14);
    for (const QPointF& centre : {kLeftEye, kRightEye}) {
        const QRectF lens(centre - QPointF(lensSize.width() / 2, lensSize.height() / 2), lensSize);
        painter.setPen(QPen(kFrame, 1.8));
        painter.setBrush(withAlpha(Qt::white, 22));
        painter.drawRoundedRect(lens, 5, 5);

        // A glint of the studio lights across the upper corner of each lens.
        painter.setPen(QPen(withAlpha(Qt::white, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(lens.right() - 7, lens.top() + 2.5),
                         QPointF(lens.right() - 3, lens.top() + 6.5));
    }

    painter.setPen(QPen(kFrame, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath bridge;
    bridge.moveTo(98.5, 90);
    bridge.quadTo(kMiddle, 88, 101.5, 90);
    painter.drawPath(bridge);
    painter.drawLine(QPointF(77.5, 89), QPointF(68, 88));
    painter.drawLine(QPointF(122.5, 89), QPointF(132, 88));
}

} // namespace

QSize HostPictureSize()
{
    return QSize(kHostWidth, kHostHeight);
}

namespace {

QPixmap drawHost(qreal ratio, bool clearGround)
{
    QPixmap picture = PixmapForRatio(HostPictureSize(), ratio);
    picture.fill(clearGround ? Qt::transparent : Qt::black);
    // The painter works in the picture's own pixels whatever the ratio.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (clearGround) {
        // A soft light behind her that fades out well inside the picture's edges.
        QRadialGradient light(QPointF(kMiddle, kHostHeight * 0.5), kHostHeight * 0.47);
        light.setColorAt(0.0, QColor(150, 176, 240, 90));
        light.setColorAt(1.0, QColor(150, 176, 240, 0));
        painter.fillRect(QRectF(0, 0, kHostWidth, kHostHeight), light);
    }
    // The figure is laid out on a slightly smaller frame, then enlarged about
    // the middle of the bottom edge so the head fills the picture.
    constexpr double figureScale = 1.12;
    painter.translate(kMiddle, kHostHeight);
    painter.scale(figureScale, figureScale);
    painter.translate(-kMiddle, -kHostHeight);
    drawJacket(painter);
    drawEars(painter);
    drawBackHair(painter);
    drawNeck(painter);
    drawBlouse(painter);
    drawLapels(painter);
    drawFace(painter);
    drawBrows(painter);
    drawEye(painter, kLeftEye);
    drawEye(painter, kRightEye);
    drawNoseAndMouth(painter);
    drawFringe(painter);
    drawGlasses(painter);
    return picture;
}

} // namespace

QPixmap HostPicture(qreal ratio)
{
    return drawHost(ratio, false);
}

QPixmap HostOnClearGround(qreal ratio)
{
    return drawHost(ratio, true);
}
