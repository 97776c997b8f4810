// One item of a printed line.
#include "screen/PanelItem.h"

#include "files/NumberText.h"

PanelItem PanelItem::Number(float value)
{
    const QString digits = FloatText(value);
    return PanelItem(digits.startsWith(u'-') ? digits + u' ' : u' ' + digits + u' ');
}
