/*
 * Gives each profile wizard page a fixed 240 by 320 size, a title, grey explanations, captions and
 * page buttons, and draws the line under the title. Subclasses build their fields with Text and
 * Label and choose their buttons with AddPageButtons. Button clicks are passed on as the nextPage,
 * previousPage or finish signals, which the sheet holding the page acts on.
 */
#include "CProfilePage.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"

#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

} // namespace

CProfilePage::CProfilePage(CFoodDBDoc& doc, IMessageBox& messages, const QString& title, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_messages(messages)
{
    setFixedSize(kWidth, kHeight);
    setFont(ProgramFont(11));
    // The title spans the page width, less a 6 px margin on each side.
    Form::Title(this, title, 6, 4, kWidth - 12, 1146);
}

CTransparentStatic* CProfilePage::Text(int id, const QString& text, int y, int height)
{
    CTransparentStatic* t = Form::Explanation(this, text, 6, y, kWidth - 12, height, id);
    t->SetFont(13);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

CTransparentStatic* CProfilePage::Label(const QString& text, int x, int y, int width, int id)
{
    return Form::Caption(this, text, x, y + Form::kCaptionBesideField, width, id);
}

// buttons is a bit set of kPrevious, kNext and kFinish; for example, kPrevious | kNext gives two
// buttons. Next and Finish share the same right-hand position, so a page passes at most one of
// them.
void CProfilePage::AddPageButtons(int buttons)
{
    const int y = kHeight - 30;
    if (buttons & kPrevious)
        connect(Form::Button(this, 1194, tr("<- Previous"), 6, y, 76), &QPushButton::clicked, this,
                &CProfilePage::previousPage);
    if (buttons & kNext) {
        QPushButton* next = Form::Button(this, 1013, tr("Next ->"), kWidth - 82, y, 76);
        // Being the default, this button is what Enter presses on the page.
        next->setDefault(true);
        connect(next, &QPushButton::clicked, this, &CProfilePage::nextPage);
    }
    if (buttons & kFinish) {
        QPushButton* finish = Form::Button(this, 1206, tr("Finish"), kWidth - 82, y, 76);
        finish->setDefault(true);
        connect(finish, &QPushButton::clicked, this, &CProfilePage::finish);
    }
}

QString CProfilePage::WeightUnit() const
{
    // Only the profile's metric flag decides the unit; the weight values themselves are converted
    // elsewhere.
    return m_doc.Profile().Has(CProfileTable::kMetric) ? QStringLiteral("kg") : QStringLiteral("lbs");
}

void CProfilePage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    // Drawn after the base paint so the line lies over the background, at kSeparatorY just under
    // the title row.
    p.drawLine(0, kSeparatorY, kWidth, kSeparatorY);
}
