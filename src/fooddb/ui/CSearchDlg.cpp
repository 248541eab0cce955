/*
 * Builds the search dialog as three captions, each with an edit field under it, stacked down the
 * dialog, and hands the three texts back together as an array. Focus starts in the first field.
 */
#include "CSearchDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"

#include <QLineEdit>

CSearchDlg::CSearchDlg(QWidget* parent)
    : CFullScreenDialog(tr("Search"), tr("Search"), QStringLiteral("#nutrition_database"), kTemplate, parent)
{
    const char* const captions[] = {QT_TRANSLATE_NOOP("CSearchDlg", "Search food where food name contains:"),
                                    QT_TRANSLATE_NOOP("CSearchDlg", "and"),
                                    QT_TRANSLATE_NOOP("CSearchDlg", "and")};
    for (int i = 0; i < 3; ++i) {
        // Each caption and field pair takes 52 units. The caption sits at y and its field 20
        // below, so the third caption lands at 32 + 2 * 52 = 136 and its field at 156.
        const int y = 32 + i * 52;
        Form::Caption(this, tr(captions[i]), 6, y, kWidth - 12);
        m_terms[static_cast<size_t>(i)] = Form::Edit(this, 1005 + i, 6, y + 20, kWidth - 12);
    }
    AddButtons(tr("Search"));
    m_terms[0]->setFocus();
}

std::array<QString, 3> CSearchDlg::Terms() const
{
    return {m_terms[0]->text(), m_terms[1]->text(), m_terms[2]->text()};
}
