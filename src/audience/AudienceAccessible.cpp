// How screen readers see the audience display.
#include "audience/AudienceAccessible.h"

#include "audience/AudienceLabel.h"
#include "audience/AudienceList.h"

#include <algorithm>

namespace {
// Qt asks this for each object that needs an interface: the class name picks a candidate,
// qobject_cast confirms it, and nullptr lets Qt use its own interface for anything else.
QAccessibleInterface* createForAudience(const QString& className, QObject* object)
{
    if (className == QLatin1String("AudienceLabel"))
        if (auto* label = qobject_cast<AudienceLabel*>(object))
            return new AudienceLabelAccessible(label);
    if (className == QLatin1String("AudienceList"))
        if (auto* list = qobject_cast<AudienceList*>(object))
            return new AudienceListAccessible(list);
    return nullptr;
}
} // namespace

// role() asks isListItem() again on every query, so the role passed here is only the one the base
// starts with.
AudienceLabelAccessible::AudienceLabelAccessible(AudienceLabel* label)
    : QAccessibleWidget(label, label->isListItem() ? QAccessible::ListItem : QAccessible::StaticText)
{
}

void AudienceLabelAccessible::installFactory()
{
    // The flag makes every call after the first do nothing, so the factory is installed once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForAudience);
        installed = true;
    }
}

const AudienceLabel* AudienceLabelAccessible::label() const
{
    return static_cast<const AudienceLabel*>(object());
}

void* AudienceLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Text queries are answered by this same object, which is also a QAccessibleTextInterface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role AudienceLabelAccessible::role() const
{
    return label()->isListItem() ? QAccessible::ListItem : QAccessible::StaticText;
}

QString AudienceLabelAccessible::text(QAccessible::Text kind) const
{
    // The value is the shown text ("2:43"); the name and the other kinds come from the widget
    // base.
    if (kind == QAccessible::Value)
        return label()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AudienceLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // Only a list item can be selected, and then it reports the label's own selected flag.
    if (label()->isListItem()) {
        state.selectable = true;
        state.selected = label()->isSelected();
    }
    return state;
}

// Offsets 0 to 0 for any index: there is never a selection, matching selectionCount() of 0.
void AudienceLabelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AudienceLabelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = label()->text();
    // A negative or too large end means the end of the text, and the start is clamped into 0..end:
    // for "2:43", text(1, -1) gives ":43" and text(5, 2) gives an empty string.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int AudienceLabelAccessible::characterCount() const
{
    return int(label()->text().size());
}

QString AudienceLabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No attributes: an empty run at the asked offset.
    return QString();
}

AudienceListAccessible::AudienceListAccessible(AudienceList* list) : QAccessibleWidget(list, QAccessible::List)
{
}

const AudienceList* AudienceListAccessible::list() const
{
    return static_cast<const AudienceList*>(object());
}

int AudienceListAccessible::childCount() const
{
    return list()->count();
}

QAccessibleInterface* AudienceListAccessible::child(int index) const
{
    if (index < 0 || index >= list()->count())
        return nullptr;
    // The item's interface comes through Qt's lookup, which consults the factory installed above.
    return QAccessible::queryAccessibleInterface(list()->item(index));
}

int AudienceListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A linear search by wrapped object; a null child matches no item and gives -1.
    for (int index = 0; index < list()->count(); ++index)
        if (child && child->object() == list()->item(index))
            return index;
    return -1;
}
