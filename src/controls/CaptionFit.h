// A caption in a control of fixed size: the room the control gives it, the
// width it takes, and a smaller face for a caption (a longer translation)
// that would otherwise be cut off.
#pragma once

class QWidget;

// The pixels the control's caption takes and the room it has; both 0 for a
// control without a one-line caption (a picture, a wrapped or rich text).
struct CaptionSpace {
    int needed = 0;
    int room = 0;
    bool fits() const { return needed <= room; }
};
CaptionSpace CaptionSpaceOf(const QWidget* control);

// Makes the control's face smaller, down to 70 % of its size, until the
// caption fits; a caption that fits keeps its face.
void FitCaption(QWidget* control);
