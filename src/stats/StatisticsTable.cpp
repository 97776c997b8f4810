// The statistics table shared by the ongoing panel and the round end.
#include "stats/StatisticsTable.h"

#include "files/NumberText.h"
#include "screen/PanelSurface.h"
#include "state/ShowState.h"
#include <QCoreApplication>

float LinkStrength(const ShowState& state, int position)
{
    // Right and wrong are summed first, then banked is added: right 3, wrong 1 and banked 0.5 give
    // 4.5.
    const float rightAndWrong = state.rightScore[position] + state.wrongScore[position];
    return rightAndWrong + state.bankedAmount[position];
}

float BankedPounds(float bankedThousands)
{
    // The product is taken in double and narrowed back to float: 2.5 thousands gives 2500 pounds.
    return static_cast<float>(static_cast<double>(bankedThousands) * 1000.0);
}

QString BankedText(float bankedThousands)
{
    return QStringLiteral("£ ") + FloatText(BankedPounds(bankedThousands));
}

void PrintStatisticsHeading(PanelSurface& panel, const QString& strengthHeading)
{
    // These headings are translated once, on the first call, and reused afterwards; only the
    // strength heading can differ from call to call.
    static const QString player = QCoreApplication::translate("StatisticsTable", "Player");
    static const QString right = QCoreApplication::translate("StatisticsTable", "Right");
    static const QString wrong = QCoreApplication::translate("StatisticsTable", "Wrong");
    static const QString banked = QCoreApplication::translate("StatisticsTable", "Banked");
    // The rule is a single item, so it starts in the first print zone.
    static const QList<PanelItem> rule = {QString(65, u'_')};
    panel.PrintLine({player, right, wrong, banked, strengthHeading});
    panel.PrintLine(rule);
    panel.PrintLine();
}

void PrintStatisticsRow(PanelSurface& panel, const ShowState& state, int position)
{
    // Strength is shown as stored in state, so it must be set before the row is printed.
    panel.PrintLine({state.playerName[position], PanelItem::Number(state.rightScore[position]),
                     PanelItem::Number(state.wrongScore[position]),
                     BankedText(state.bankedAmount[position]),
                     PanelItem::Number(state.strength[position])});
}
