#include "CFullScreenDialog.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "ui/HelpKey.h"

#include <QPainter>
#include <QTreeWidget>

CFullScreenDialog::CFullScreenDialog(const QString& caption, const QString& titleLine,
                                     const QString& helpTopic, int templateId, QWidget* parent)
    : QDialog(parent)
{
    HelpKey::SetTopic(this, helpTopic);
    setWindowTitle(caption);
    setProperty("id", templateId);
    setFixedSize(kWidth, kHeight);
    setFont(ProgramFont(11));
    Form::WhitePaper(this);
    m_title = Form::Title(this, titleLine, 6, 4, kWidth - 12, 1146);
}

void CFullScreenDialog::AddButtons(const QString& okText, bool withCancel)
{
    const int y = height() - 30;
    Form::OkButton(this, withCancel ? kWidth - 140 : kWidth - 70, y, okText);
    if (withCancel)
        Form::CancelButton(this, kWidth - 70, y);
}

void CFullScreenDialog::ChooseFrom(QTreeWidget* list)
{
    connect(list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(list, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* row) {
        if (row)
            row->setSelected(true);
    });
    list->setFocus();
}

bool CFullScreenDialog::Chosen(const QTreeWidget* list, quint32* value)
{
    const QList<QTreeWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return false;
    *value = chosen.first()->data(0, Qt::UserRole).toUInt();
    return true;
}

void CFullScreenDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawLine(0, kSeparatorY, kWidth, kSeparatorY);
}
