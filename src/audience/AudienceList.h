// A list on the audience display: the chain's nine rungs from the top, or the
// players still in the game in columns. Its items are labels; screen readers
// get a list whose selected item is the lit rung.
#pragma once

#include "audience/AudienceLabel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class AudienceList : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement {
        Rungs,   // one column, items from the top, each on a plate
        Columns, // up to four columns of names, filled downwards
    };

    AudienceList(const char* name, const QString& accessibleName, Arrangement arrangement, QWidget* parent);

    // One item a text; items beyond them are hidden.
    void setItems(const QStringList& texts);
    QStringList items() const;
    int count() const { return int(m_shown); }
    AudienceLabel* item(int index) const { return m_items.at(index); }
    // How items look; set before the first items.
    void setItemLook(const AudienceLook& look) { m_itemLook = look; }
    // The selected item, or none when -1.
    void setSelected(int index);
    int selected() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AudienceLabel* makeItem(int index);
    void arrange();

    Arrangement m_arrangement;
    QList<AudienceLabel*> m_items;
    qsizetype m_shown = 0;
    AudienceLook m_itemLook;
};
