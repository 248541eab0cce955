#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class CColorEdit;
class CDateEdit;
class CTransparentStatic;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The widgets of the program's dialogs and views, made at logical pixels of the 240 x 320
// screen: the parent's coordinates, before the zoom. An id, when given, is the widget's "id"
// property, by which the tests find it.
namespace Form {

// How far below a 20-pixel field's top a caption beside it starts, so that their texts line up.
inline constexpr int kCaptionBesideField = 2;

// Pixels of the forms laid out in dialog units: a quarter of the 6-pixel base unit across and an
// eighth of the 13-pixel one down, rounded.
int DluX(int x);
int DluY(int y);

// The white paper behind the program's screens and full-screen dialogs.
void WhitePaper(QWidget* widget);

// Gives a widget its id (none for 0) and its place.
void Place(QWidget* widget, int id, int x, int y, int width, int height);
// Any other widget, made by its parent-only constructor and placed.
template <class Widget> Widget* Add(QWidget* parent, int id, int x, int y, int width, int height)
{
    auto* w = new Widget(parent);
    Place(w, id, x, y, width, height);
    return w;
}

// A caption in the 13-pixel type, 18 pixels high.
CTransparentStatic* Caption(QWidget* parent, const QString& text, int x, int y, int width, int id = 0);
// The bold blue title line of a dialog or page, 16 pixels high.
CTransparentStatic* Title(QWidget* parent, const QString& text, int x, int y, int width, int id = 0);
// Grey words that explain a dialog or page, wrapped to the width.
CTransparentStatic* Explanation(QWidget* parent, const QString& text, int x, int y, int width, int height,
                                int id = 0);
// A label in the parent's type.
CTransparentStatic* Label(QWidget* parent, const QString& text, int x, int y, int width, int height,
                          int id = 0);
// An edit field in the program's colours.
CColorEdit* Field(QWidget* parent, int id, int x, int y, int width, int height = 20);
// A field that shows a figure and takes no typing or focus.
CColorEdit* LockedField(QWidget* parent, int id, int x, int y, int width);
// A figure shown without a frame, 18 pixels high, as a line of text.
CColorEdit* ValueField(QWidget* parent, int id, int x, int y, int width);
// A date field, 22 pixels high, whose calendar drops down; month names are always English.
CDateEdit* DateField(QWidget* parent, int id, int x, int y, int width);
// An edit field in the style's own colours, as dialogs that ask for a text have it.
QLineEdit* Edit(QWidget* parent, int id, int x, int y, int width, int height = 22);
QCheckBox* Check(QWidget* parent, int id, const QString& text, int x, int y, int width, int height = 20);
QPushButton* Button(QWidget* parent, int id, const QString& text, int x, int y, int width, int height = 24);
// The dialog's default button (id 1), which accepts it, and its Cancel (id 2), 64 x 24 pixels;
// the default button says "OK" unless given another text.
QPushButton* OkButton(QDialog* dialog, int x, int y, const QString& text = QString());
QPushButton* CancelButton(QDialog* dialog, int x, int y);
QRadioButton* Radio(QWidget* parent, int id, const QString& text, int x, int y, int width);
// Radio buttons of which one at a time is chosen, whatever else their parent holds; the group
// belongs to the parent.
QButtonGroup* Exclusive(QWidget* parent, std::initializer_list<QRadioButton*> buttons);
struct RadioPlace
{
    int id;
    QString text;
    int x;
    int y;
    int width;
};
// Two radio buttons that exclude each other, neither chosen yet.
std::pair<QRadioButton*, QRadioButton*> RadioPair(QWidget* parent, const RadioPlace& first,
                                                  const RadioPlace& second);
// Chooses the first of a pair when asked to, else the second.
void Choose(const std::pair<QRadioButton*, QRadioButton*>& pair, bool first);

} // namespace Form
