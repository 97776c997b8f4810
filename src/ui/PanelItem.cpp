// One item of a printed line.
#include "ui/PanelItem.h"

#include "ui/NumberText.h"

PanelItem PanelItem::Number(float value)
{
    const QString digits = FloatText(value);
    return PanelItem(digits.startsWith(u'-') ? digits + u' ' : u' ' + digits + u' ');
}
