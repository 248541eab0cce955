#pragma once

#include <QMap>
#include <QToolBar>

// The command buttons of the nutrient database's dialogs: one row of 16-pixel pictures across the
// dialog, each command's text as its tool tip and its id in data().
class CFoodCommandBar : public QToolBar
{
    Q_OBJECT

public:
    CFoodCommandBar(QWidget* dialog, int y);

    QAction* Add(int id, const QString& text);
    QAction* Command(int id) const { return m_commands.value(id); }

private:
    QMap<int, QAction*> m_commands;
};
