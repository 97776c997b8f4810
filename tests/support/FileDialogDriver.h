// Answers the next modal file dialog as the quiz master would, from inside
// the dialog's own event loop: the test looks at it, then picks a file or
// cancels.
#pragma once

#include <functional>
#include <memory>

class QFileDialog;

// Once a file dialog is the active modal window (within five seconds), calls
// `answer` with it; `answer` accepts or rejects it. The flag returned turns
// true when a dialog came.
std::shared_ptr<bool> AnswerNextFileDialog(std::function<void(QFileDialog*)> answer);
