/*
 * Advanced page with no fields of its own. Its two buttons open the diet goals and meals pattern
 * dialogs, each working on the open profile buffer.
 */
#include "CPropPgProfile4.h"

#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "diary/ui/CMealsPatternDlg.h"
#include "profile/ui/CDietGoalsDlg.h"

#include <QPushButton>

CPropPgProfile4::CPropPgProfile4(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent)
    : CProfilePage(doc, messages, tr("Advanced settings"), parent)
{
    Text(1198,
         tr("Tap the Diet Goals button if you need to define detailed nutritional diet goals or if you "
            "need to define diet goals for User Defined Parameters."),
         30, 64);
    // Both dialogs change the profile only on OK; the sheet writes it when it closes.
    connect(Form::Button(this, 1010, tr("Diet Goals"), 65, 98, 110), &QPushButton::clicked, this, [this] {
        // The dialog edits the same profile buffer the sheet later saves; window() parents it to
        // the sheet's top-level window.
        CDietGoalsDlg dialog(m_doc.Profile(), m_messages, window());
        dialog.exec();
    });
    Text(1199,
         tr("Tap the Meals Pattern button to set up how your food intake is distributed on the different "
            "meals on the day. "),
         134, 50);
    // Same as Diet Goals: a modal dialog on the profile buffer, with nothing written here.
    connect(Form::Button(this, 1012, tr("Meals Pattern"), 65, 188, 110), &QPushButton::clicked, this, [this] {
        CMealsPatternDlg dialog(m_doc.Profile(), m_messages, window());
        dialog.exec();
    });
    Text(1200, tr("When finished tap Next to proceed. "), 230, 34);
    AddPageButtons(kPrevious | kNext);
}
