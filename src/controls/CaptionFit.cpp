// Captions fitted into controls of fixed size.
#include "controls/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

CaptionSpace CaptionSpaceOf(const QWidget* control)
{
    QString text;
    int room = 0;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
        const QStyle* style = control->style();
        if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
            room = control->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
        else
            room = control->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return {};
        text = label->text();
        room = control->contentsRect().width();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        text = group->title();
        room = control->width() - 8;
    }
    // An access key's ampersand is not shown; a doubled one shows as one.
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    text.replace(accessKey, QStringLiteral("\\1"));
    if (text.isEmpty())
        return {};
    return {control->fontMetrics().horizontalAdvance(text), room};
}

void FitCaption(QWidget* control)
{
    // The program's faces are sized in pixels, to match the twips they are laid out in.
    QFont face = control->font();
    const int full = face.pixelSize();
    if (full <= 0)
        return;
    for (int pixels = full; !CaptionSpaceOf(control).fits() && pixels - 1 >= full * 7 / 10;) {
        face.setPixelSize(--pixels);
        control->setFont(face);
    }
}
