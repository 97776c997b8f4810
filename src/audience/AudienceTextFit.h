// Fits a text into a box at the largest type that shows it whole: one line, or
// broken into lines at its blanks, never cut and never beyond a largest size.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

struct FittedText {
    QFont font;
    QStringList lines;
    qreal lineHeight = 0; // from one line's top to the next line's
    QSizeF size;          // the space the lines take, ink included
};

struct TextFitRequest {
    QStringList paragraphs;  // each starts a new line
    QSizeF box;
    QFont face;              // family and weight; its size is ignored
    int largestPixelSize = 0;
    bool wrap = false;       // may a paragraph break at its blanks
    // Sized by this text in place of the paragraphs (one line), so that a
    // changing text keeps one size: "0:00" for any clock time.
    QString sample;
};

FittedText FitText(const TextFitRequest& request);

// The width the text takes at this font: its advance, or its ink where that
// reaches further.
qreal InkWidth(const QFont& font, const QString& text);
