/*
 * Lays a toolbar of 16-pixel icons at height y across the dialog's width, and Add keys each new
 * command's action by its id for later lookup.
 */
#include "CFoodCommandBar.h"

#include "fooddb/ui/FoodIcons.h"

CFoodCommandBar::CFoodCommandBar(QWidget* dialog, int y) : QToolBar(dialog)
{
    setIconSize(QSize(16, 16));
    setGeometry(0, y, dialog->width(), 24);
}

QAction* CFoodCommandBar::Add(int id, const QString& text)
{
    QAction* a = addAction(FoodIcons::ForCommand(id), text);
    a->setToolTip(text);
    a->setData(id);
    m_commands.insert(id, a);
    return a;
}
