// Fits a text into a box at the largest type that shows it whole.
#include "audience/AudienceTextFit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSmallestPixelSize = 4;

QFont atPixelSize(QFont face, int pixels)
{
    face.setPixelSize(pixels);
    return face;
}

// Breaks the paragraphs into lines no wider than `width`; false when a single
// word is wider.
bool breakLines(const QFont& font, const QStringList& paragraphs, qreal width, bool wrap, QStringList& lines)
{
    lines.clear();
    for (const QString& paragraph : paragraphs) {
        if (!wrap) {
            if (InkWidth(font, paragraph) > width)
                return false;
            lines.append(paragraph);
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (InkWidth(font, longer) <= width) {
                line = longer;
                continue;
            }
            if (line.isEmpty() || InkWidth(font, word) > width)
                return false;
            lines.append(line);
            line = word;
        }
        if (!line.isEmpty())
            lines.append(line);
    }
    return true;
}

// The lines at this size, when they fit the box.
bool layOut(const TextFitRequest& request, int pixels, FittedText& fitted)
{
    const QFont font = atPixelSize(request.face, pixels);
    const QFontMetricsF metrics(font);
    QStringList lines;
    const QStringList measured = request.sample.isEmpty() ? request.paragraphs : QStringList{request.sample};
    if (!breakLines(font, measured, request.box.width(), request.wrap && request.sample.isEmpty(), lines))
        return false;
    const qreal height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    if (height > request.box.height())
        return false;
    if (!request.sample.isEmpty())
        lines = request.paragraphs;
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, InkWidth(font, line));
    fitted = {font, lines, metrics.lineSpacing(), QSizeF(widest, height)};
    return true;
}

} // namespace

qreal InkWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right() - std::min<qreal>(ink.left(), 0));
}

FittedText FitText(const TextFitRequest& request)
{
    FittedText fitted;
    fitted.font = atPixelSize(request.face, kSmallestPixelSize);
    if (request.paragraphs.isEmpty() || request.box.isEmpty())
        return fitted;
    const int largest = std::max(kSmallestPixelSize, std::min(request.largestPixelSize, int(request.box.height())));

    // A first guess from the width at the largest size (text widths grow about
    // in step with the size), then a search between the sizes that fit and
    // those that do not.
    int low = kSmallestPixelSize - 1; // fits (or the floor)
    int high = largest + 1;           // does not fit
    FittedText candidate;
    if (layOut(request, largest, candidate))
        return candidate;
    high = largest;
    if (!request.wrap || !request.sample.isEmpty()) {
        const QFont big = atPixelSize(request.face, largest);
        qreal widest = 0;
        for (const QString& line : request.sample.isEmpty() ? request.paragraphs : QStringList{request.sample})
            widest = std::max(widest, InkWidth(big, line));
        const int guess = widest > 0 ? int(std::floor(largest * request.box.width() / widest)) : largest;
        if (guess > low && guess < high) {
            if (layOut(request, guess, candidate)) {
                low = guess;
                fitted = candidate;
                if (guess + 1 < high && !layOut(request, guess + 1, candidate))
                    return fitted;
            } else {
                high = guess;
            }
        }
    }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (layOut(request, middle, candidate)) {
            low = middle;
            fitted = candidate;
        } else {
            high = middle;
        }
    }
    if (low < kSmallestPixelSize) {
        // Nothing fits: the smallest type, one line a paragraph, clipped by the box.
        fitted.font = atPixelSize(request.face, kSmallestPixelSize);
        fitted.lines = request.paragraphs;
        fitted.lineHeight = QFontMetricsF(fitted.font).lineSpacing();
    }
    return fitted;
}
