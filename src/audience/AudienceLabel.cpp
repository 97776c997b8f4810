// One text of the audience display, drawn in big type that fits its place.
#include "audience/AudienceLabel.h"

#include "feed/AudienceScene.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont displayFace(bool bold)
{
    QFont face;
    // The families are tried in order, the last a generic sans-serif; the 12-pixel size is only
    // where the font starts, as each fit request carries its own largest size.
    face.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    face.setStyleHint(QFont::SansSerif);
    face.setBold(bold);
    // Big type needs no hinting; without it the outlines are not run through
    // the font's hinting program on every repaint.
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setPixelSize(12);
    return face;
}

QString zeroedDigits(const QString& text)
{
    // Every digit becomes 0, so "2:43" and "1:59" both give "0:00": one sample, one cache key and
    // one type size while a clock runs down.
    QString sample = text;
    for (QChar& c : sample)
        if (c.isDigit())
            c = u'0';
    return sample;
}

} // namespace

AudienceLabel::AudienceLabel(const char* name, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AudienceLabel::setText(const QString& text)
{
    // Unchanged text costs nothing: no refit, repaint or accessibility event.
    if (text == m_text)
        return;
    const QString old = m_text;
    m_text = text;
    m_lines = MessageLines(text);
    // The fit is only marked stale; it is worked out on the next fitted() call.
    m_fitStale = true;
    update();
    if (QAccessible::isActive()) {
        // Sent only while an accessibility client is active, as a replacement of the whole old
        // text by the new one from offset 0.
        QAccessibleTextUpdateEvent changed(this, 0, old, text);
        QAccessible::updateAccessibility(&changed);
    }
}

void AudienceLabel::setLook(const AudienceLook& look)
{
    if (look == m_look)
        return;
    // Only boldness changes the font and so the cached fits; colours, plate and glow need just a
    // repaint.
    const bool refont = look.bold != m_look.bold;
    m_look = look;
    if (refont)
        forgetFits();
    update();
}

void AudienceLabel::setAlignment(Qt::Alignment alignment)
{
    // Alignment only moves the fitted text, so the cached fits stay.
    m_alignment = alignment;
    update();
}

void AudienceLabel::setWrap(bool wrap)
{
    m_wrap = wrap;
    forgetFits();
    update();
}

void AudienceLabel::setSizing(Sizing sizing, const QString& sample)
{
    m_sizing = sizing;
    m_sample = sample;
    forgetFits();
    update();
}

void AudienceLabel::setLargestPixelSize(int pixels)
{
    if (pixels == m_largestPixelSize)
        return;
    m_largestPixelSize = pixels;
    forgetFits();
    update();
}

void AudienceLabel::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (QAccessible::isActive()) {
        QAccessible::State state;
        // The event names which state changed, not its value; a reader asks state() again for the
        // new one.
        state.selected = true;
        QAccessibleStateChangeEvent changed(this, state);
        QAccessible::updateAccessibility(&changed);
    }
}

void AudienceLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every cached fit was made for the old box size.
    forgetFits();
}

void AudienceLabel::forgetFits()
{
    m_fits.clear();
    m_fitStale = true;
}

QRectF AudienceLabel::textBox() const
{
    // A plate keeps its text off its edges.
    const QRectF whole = QRectF(rect());
    if (!m_look.plate.isValid() && !m_look.edge.isValid())
        return whole;
    // For a label 400 by 100 with a plate or edge: 14 px off top and bottom, 35 off the sides,
    // leaving a 330 by 72 box.
    const qreal across = whole.height() * 0.14;
    const qreal along = whole.height() * 0.35;
    return whole.adjusted(along, across, -along, -across);
}

void AudienceLabel::refit()
{
    TextFitRequest request;
    // Stable digits apply only to a single line; other texts are fitted as they stand.
    if (m_sizing == Sizing::StableDigits && m_lines.size() == 1)
        request.sample = zeroedDigits(m_lines.first());
    else if (m_sizing == Sizing::Sample)
        request.sample = m_sample;
    // Keyed by the sample when there is one, so texts sharing a sample share a fit.
    const QString key = request.sample.isEmpty() ? m_lines.join(u'\n') : request.sample;
    if (const auto known = m_fits.constFind(key); known != m_fits.cend()) {
        m_fitted = *known;
        // Only the width is remeasured; height and line height stay the sample's.
        if (!request.sample.isEmpty()) {
            // Sized by the sample: the font holds, the lines are this text's.
            m_fitted.lines = m_lines;
            qreal widest = 0;
            for (const QString& line : m_lines)
                widest = std::max(widest, InkWidth(m_fitted.font, line));
            m_fitted.size.setWidth(widest);
        }
        m_fitStale = false;
        return;
    }
    request.paragraphs = m_lines;
    request.box = textBox().size();
    request.face = displayFace(m_look.bold);
    // Unless a largest size was set, the type may grow to the label's height.
    request.largestPixelSize = m_largestPixelSize > 0 ? m_largestPixelSize : height();
    request.wrap = m_wrap;
    m_fitted = FitText(request);
    constexpr qsizetype kKeptFits = 64;
    // At 64 fits the cache is emptied whole rather than trimmed.
    if (m_fits.size() >= kKeptFits)
        m_fits.clear();
    m_fits.insert(key, m_fitted);
    m_fitStale = false;
}

const FittedText& AudienceLabel::fitted() const
{
    // Filled lazily: the const accessor runs the refit itself, which only updates the cached fit.
    if (m_fitStale)
        const_cast<AudienceLabel*>(this)->refit();
    return m_fitted;
}

QRectF AudienceLabel::textRect() const
{
    const FittedText& text = fitted();
    const QRectF box = textBox();
    QRectF placed(QPointF(), text.size);
    // Across by the alignment, centred when it names neither side; always centred up and down.
    if (m_alignment & Qt::AlignLeft)
        placed.moveLeft(box.left());
    else if (m_alignment & Qt::AlignRight)
        placed.moveRight(box.right());
    else
        placed.moveLeft(box.center().x() - placed.width() / 2);
    placed.moveTop(box.center().y() - placed.height() / 2);
    return placed;
}

void AudienceLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_look.plate.isValid() || m_look.edge.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Edge width at least 2 px or 5% of the height; a glow widens it 1.8 times and adds a halo
        // of at least 3 px or 10%.
        qreal stroke = m_look.edge.isValid() ? std::max(2.0, height() * 0.05) : 0;
        // A glowing plate has a bolder edge and a halo inside the label's place.
        const qreal halo = m_look.glow ? std::max(3.0, height() * 0.1) : 0;
        if (m_look.glow)
            stroke *= 1.8;
        // Inset by the halo and half the stroke so both stay inside the widget: at height 60 with
        // glow and edge, stroke 5.4, halo 6, inset 8.7.
        const qreal inset = halo + stroke / 2;
        const QRectF plate = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // A radius of half the height gives round ends.
        const qreal radius = plate.height() * 0.5;
        if (m_look.glow && m_look.edge.isValid()) {
            painter.setBrush(Qt::NoBrush);
            // Widest and faintest ring first: ring 4 is the stroke plus twice the halo at alpha
            // 30, ring 1 the stroke plus half the halo at alpha 75.
            for (int ring = 4; ring >= 1; --ring) {
                QColor light = m_look.edge;
                light.setAlpha(150 / (ring + 1));
                const qreal width = stroke + 2 * halo * ring / 4;
                painter.setPen(QPen(light, width));
                painter.drawRoundedRect(plate, radius, radius);
            }
        }
        // The plate and its edge are drawn over the rings.
        painter.setPen(m_look.edge.isValid() ? QPen(m_look.edge, stroke) : QPen(Qt::NoPen));
        painter.setBrush(m_look.plate.isValid() ? QBrush(m_look.plate) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(plate, radius, radius);
    }
    // Without text only the plate is drawn.
    if (m_lines.isEmpty())
        return;
    const FittedText& text = fitted();
    const QRectF placed = textRect();
    painter.setFont(text.font);
    painter.setPen(m_look.ink);
    const QFontMetricsF metrics(text.font);
    // The first baseline sits one ascent below the top of the text's place; each next line one
    // lineHeight lower.
    qreal baseline = placed.top() + metrics.ascent();
    const Qt::Alignment across = m_alignment & Qt::AlignHorizontal_Mask;
    for (const QString& line : text.lines) {
        // Each line is placed by its own ink width inside that place, so centred lines are each
        // centred on their own.
        const qreal width = InkWidth(text.font, line);
        qreal left = placed.left();
        if (across & Qt::AlignRight)
            left = placed.right() - width;
        else if (!(across & Qt::AlignLeft))
            left = placed.center().x() - width / 2;
        painter.drawText(QPointF(left, baseline), line);
        baseline += text.lineHeight;
    }
}
