/*
 * Runs the five profile pages as a stack inside one dialog. The constructor creates the pages,
 * ties each page's next, previous and finish signals to moves of one index, and loads the first
 * page. SetActivePage lets the current page store its fields through OnKillActive before the new
 * page loads through OnSetActive. done stores the page in view the same way, then saves the
 * profile once. Each time a page comes into view, its first field takes the focus.
 */
#include "CProfilePropertySheet.h"

#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "profile/ui/CPropPgProfile1.h"
#include "profile/ui/CPropPgProfile2.h"
#include "profile/ui/CPropPgProfile3.h"
#include "profile/ui/CPropPgProfile4.h"
#include "profile/ui/CPropPgProfile5.h"
#include "ui/HelpKey.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CProfilePropertySheet::CProfilePropertySheet(const QString& title, CFoodDBDoc& doc, IMessageBox& messages,
                                             QWidget* parent)
    : QDialog(parent), m_doc(doc)
{
    HelpKey::SetTopic(this, QStringLiteral("#views_profile_settings"));
    setWindowTitle(title);
    setFixedSize(240, 320);
    setFont(ProgramFont(11));
    Form::WhitePaper(this);
    // The pages are created without a parent; adding them to the stack below makes the stack their
    // parent, so they are deleted with the dialog.
    m_pages = {new CPropPgProfile1(doc, messages), new CPropPgProfile2(doc, messages),
               new CPropPgProfile3(doc, messages), new CPropPgProfile4(doc, messages),
               new CPropPgProfile5(doc, messages)};
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    for (int i = 0; i < kPages; ++i) {
        CProfilePage* page = m_pages[i];
        m_stack->addWidget(page);
        // i is captured by value, so previous on page 0 asks for index -1 and next on the last
        // page asks for kPages; SetActivePage's range check turns both down.
        connect(page, &CProfilePage::nextPage, this, [this, i] { SetActivePage(i + 1); });
        connect(page, &CProfilePage::previousPage, this, [this, i] { SetActivePage(i - 1); });
        // Closing goes through reject and so through done, which stores the last page and saves
        // the profile.
        connect(page, &CProfilePage::finish, this, &QDialog::close);
        // Enter goes on (the page's Next or Finish) whichever button has the focus.
        for (QPushButton* button : page->findChildren<QPushButton*>())
            button->setAutoDefault(false);
    }
    // The stack's current index is already 0 here, so ActivePage names this page from the start.
    m_pages[0]->OnSetActive();
    FocusFirstField(m_pages[0]);
}

void CProfilePropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The page in view is focused again once the dialog is visible, since the constructor focused
    // it while still hidden.
    FocusFirstField(m_pages[ActivePage()]);
}

void CProfilePropertySheet::FocusFirstField(CProfilePage* page)
{
    QWidget* first = nullptr;
    // Walks the focus chain from the page and keeps the first descendant that is enabled, not
    // hidden, tab-focusable and not a push button. The loop stops when the chain wraps back to the
    // page or reaches a null link.
    for (QWidget* w = page->nextInFocusChain(); w && w != page && !first; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden() &&
            !qobject_cast<QPushButton*>(w))
            first = w;
    // Fallback for a page without fields: the last default button found, which is its Next or
    // Finish.
    if (!first)
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->isDefault())
                first = button;
    if (!first)
        return;
    first->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(first))
        spin->selectAll();
}

int CProfilePropertySheet::ActivePage() const
{
    return m_stack->currentIndex();
}

bool CProfilePropertySheet::SetActivePage(int index)
{
    // An out-of-range or unchanged index returns before OnKillActive, so nothing is stored.
    if (index < 0 || index >= kPages || index == ActivePage())
        return false;
    // A refused field leaves the stack where it is; the refusing page has already told the user.
    if (!m_pages[ActivePage()]->OnKillActive())
        return false;
    // The page is loaded before it becomes current, so it appears already holding the profile's
    // values.
    m_pages[index]->OnSetActive();
    m_stack->setCurrentIndex(index);
    FocusFirstField(m_pages[index]);
    return true;
}

void CProfilePropertySheet::done(int result)
{
    // However it closes, the page in view is stored first; a refused field keeps the sheet open.
    if (!m_pages[ActivePage()]->OnKillActive())
        return;
    // Reached only when the page in view accepts its fields; OK, Cancel and closing the window all
    // come here, so each of them saves.
    m_doc.SaveProfile();
    QDialog::done(result);
}
