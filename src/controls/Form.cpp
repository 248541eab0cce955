/*
 * Builds the widgets of the dialogs at fixed pixel places. Each maker creates its widget with the
 * given parent, so Qt's parent-child ownership deletes it with that parent. Each maker then passes
 * it to Place, which sets the optional "id" property and the geometry. The text makers share the
 * Static helper and differ only in height and in the CTransparentStatic call that styles them. The
 * dialog buttons take the fixed ids 1 and 2 and are wired to accept and reject. Radio buttons are
 * made one at a time and joined into exclusive sets by a QButtonGroup owned by the parent.
 */
#include "Form.h"

#include "controls/CColorEdit.h"
#include "controls/CDateEdit.h"
#include "controls/CTransparentStatic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

// OkButton and CancelButton both use this size, so a pair placed side by side lines up.
constexpr int kDialogButtonWidth = 64;
constexpr int kDialogButtonHeight = 24;

// Shared by Caption, Title, Explanation and Label: it makes the text widget under the parent and
// places it, and the caller adds the styling.
CTransparentStatic* Static(QWidget* parent, const QString& text, int id, int x, int y, int width, int height)
{
    auto* s = new CTransparentStatic(text, parent);
    Form::Place(s, id, x, y, width, height);
    return s;
}

} // namespace

namespace Form {

int DluX(int x)
{
    // Multiplies by 1.5 and rounds halves up for non-negative input: 5 gives (15 + 1) / 2 = 8, and
    // 4 gives 13 / 2 = 6.
    return (x * 3 + 1) / 2;
}

int DluY(int y)
{
    // Multiplies by 13/8 and rounds to nearest: 3 gives (39 + 4) / 8 = 5, and 8 gives exactly 13.
    return (y * 13 + 4) / 8;
}

void WhitePaper(QWidget* widget)
{
    // Without auto-fill, Qt does not paint the Window colour of a child widget, so the parent
    // would show through the white set below.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Qt::white);
    widget->setPalette(p);
}

void Place(QWidget* widget, int id, int x, int y, int width, int height)
{
    // An id of 0 leaves the property unset rather than storing 0, so a lookup by id never finds
    // such a widget.
    if (id != 0)
        widget->setProperty("id", id);
    widget->setGeometry(x, y, width, height);
}

CTransparentStatic* Caption(QWidget* parent, const QString& text, int x, int y, int width, int id)
{
    CTransparentStatic* c = Static(parent, text, id, x, y, width, 18);
    c->SetFont(13);
    return c;
}

CTransparentStatic* Title(QWidget* parent, const QString& text, int x, int y, int width, int id)
{
    CTransparentStatic* t = Static(parent, text, id, x, y, width, 16);
    t->MakeTitle();
    return t;
}

CTransparentStatic* Explanation(QWidget* parent, const QString& text, int x, int y, int width, int height,
                                int id)
{
    CTransparentStatic* e = Static(parent, text, id, x, y, width, height);
    e->MakeExplanation();
    // The height is left to the caller, who must make it tall enough for the wrapped lines.
    e->setWordWrap(true);
    return e;
}

CTransparentStatic* Label(QWidget* parent, const QString& text, int x, int y, int width, int height, int id)
{
    return Static(parent, text, id, x, y, width, height);
}

CColorEdit* Field(QWidget* parent, int id, int x, int y, int width, int height)
{
    return Add<CColorEdit>(parent, id, x, y, width, height);
}

CColorEdit* LockedField(QWidget* parent, int id, int x, int y, int width)
{
    CColorEdit* e = Field(parent, id, x, y, width);
    e->SetLocked(true);
    // Without focus, Tab skips the field, so the user cannot reach it from the keyboard.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

CColorEdit* ValueField(QWidget* parent, int id, int x, int y, int width)
{
    CColorEdit* e = Field(parent, id, x, y, width, 18);
    e->SetLocked(true);
    // With no frame, the field reads as plain text in a row of labels.
    e->setFrame(false);
    return e;
}

CDateEdit* DateField(QWidget* parent, int id, int x, int y, int width)
{
    auto* d = Add<CDateEdit>(parent, id, x, y, width, 22);
    d->setCalendarPopup(true);
    // The C locale gives English month and day names whatever the system locale is.
    d->setLocale(QLocale::c());
    return d;
}

QLineEdit* Edit(QWidget* parent, int id, int x, int y, int width, int height)
{
    return Add<QLineEdit>(parent, id, x, y, width, height);
}

QCheckBox* Check(QWidget* parent, int id, const QString& text, int x, int y, int width, int height)
{
    auto* c = new QCheckBox(text, parent);
    Place(c, id, x, y, width, height);
    return c;
}

QPushButton* Button(QWidget* parent, int id, const QString& text, int x, int y, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    Place(b, id, x, y, width, height);
    return b;
}

QPushButton* OkButton(QDialog* dialog, int x, int y, const QString& text)
{
    // An empty text falls back to the translated "OK". The id 1 is fixed, so tests find the
    // default button the same way in every dialog.
    QPushButton* ok = Button(dialog, 1, text.isEmpty() ? QCoreApplication::translate("Form", "OK") : text, x,
                             y, kDialogButtonWidth, kDialogButtonHeight);
    // Being the default, this button is pressed when the user hits Enter anywhere in the dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* CancelButton(QDialog* dialog, int x, int y)
{
    QPushButton* cancel = Button(dialog, 2, QCoreApplication::translate("Form", "Cancel"), x, y,
                                 kDialogButtonWidth, kDialogButtonHeight);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QRadioButton* Radio(QWidget* parent, int id, const QString& text, int x, int y, int width)
{
    auto* r = new QRadioButton(text, parent);
    Place(r, id, x, y, width, 20);
    return r;
}

QButtonGroup* Exclusive(QWidget* parent, std::initializer_list<QRadioButton*> buttons)
{
    // QButtonGroup is exclusive by default. That holds the buttons to one choice even when other
    // radio buttons share the parent.
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* b : buttons)
        group->addButton(b);
    return group;
}

std::pair<QRadioButton*, QRadioButton*> RadioPair(QWidget* parent, const RadioPlace& first,
                                                  const RadioPlace& second)
{
    const std::pair pair{Radio(parent, first.id, first.text, first.x, first.y, first.width),
                         Radio(parent, second.id, second.text, second.x, second.y, second.width)};
    // The returned group is dropped here, but the parent owns it and it keeps working until the
    // parent goes.
    Exclusive(parent, {pair.first, pair.second});
    return pair;
}

// Because the pair is exclusive, checking one button clears the other.
void Choose(const std::pair<QRadioButton*, QRadioButton*>& pair, bool first)
{
    (first ? pair.first : pair.second)->setChecked(true);
}

} // namespace Form
