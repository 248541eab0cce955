/*
 * Registers each view with the document for its whole lifetime and repaints it after every
 * document update. By default, a view handles no command.
 */
#include "CFormView.h"

#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"

CFormView::CFormView(AppServices& services, int templateId, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    setProperty("id", templateId);
    Form::WhitePaper(this);
    m_services.doc.AddObserver(this);
}

CFormView::~CFormView()
{
    m_services.doc.RemoveObserver(this);
}

bool CFormView::OnCommand(int)
{
    return false;
}

void CFormView::OnDocumentUpdate()
{
    update();
}
