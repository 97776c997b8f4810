// A change that screen readers are not told of: what `change` does to `object`
// raises no accessibility event, while the object's text, name and value stay
// readable as they are. For the time box, whose text the clock rewrites every
// second: a reader that has the box in focus would otherwise speak each second.
#pragma once

#include <functional>

class QObject;

void ChangeUnheard(QObject* object, const std::function<void()>& change);
