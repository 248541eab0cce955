/*
 * Drives the program's own widgets through QTest and checks what they show. It covers date fields
 * typed into part by part and as a whole date, a colour edit whose colours follow the focus and a
 * lock, and a title label that blinks. It also checks a list-cell painter pixel for pixel against
 * the style, the message box's answers when no one can click, and the date picker's Delete and
 * Backspace. Each parameterized suite carries a name per case, used as the test's name and in its
 * failure messages. Most widgets are children of a local form, so they are deleted with it.
 */
#include "controls/CColorEdit.h"
#include "controls/CDateEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/CTransparentStatic.h"
#include "controls/ItemViewCell.h"
#include "platform/ui/QtMessageBox.h"
#include "support/GuiFixture.h"
#include "ui/CDatePicker.h"
#include "ui/CommandIcons.h"

#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Adds nothing to GuiTest; the parameterized fixtures below derive from it so that they share
// GuiTest's setup and group under one name.
class ControlsTest : public GuiTest
{
};

// A date field showing 10 December 2026 in a format, clicked on a character (or sent Home
// when at is -1), then typed into.
struct DateTyping
{
    const char* name;
    const char* format;
    // With "dd-MM-yyyy" the field reads "10-12-2026", so 8 falls in the year and 4 in the month;
    // with "dd MMM yy" it reads "10 Dec 26", where 4 is in "Dec" and 8 in "26".
    int at;
    const char* typed;
    QDate expected;
};

// Google Test prints a failing parameter through this, so the case's name is shown instead of the
// struct's raw bytes.
void PrintTo(const DateTyping& c, std::ostream* os)
{
    *os << c.name;
}

class DateTypingTest : public ControlsTest, public ::testing::WithParamInterface<DateTyping>
{
};

} // namespace

TEST_P(DateTypingTest, DigitsReplaceThePartPointedAt)
{
    const DateTyping& c = GetParam();
    QWidget form;
    auto* edit = new CDateEdit(&form);
    // The C locale makes "MMM" show English abbreviations such as "Dec", which BarMonthName types
    // over with "Mar".
    edit->setLocale(QLocale::c());
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QString::fromLatin1(c.format));
    edit->setGeometry(0, 0, 100, 22);
    edit->setDate(QDate(2026, 12, 10));
    // Without a click, keys reach the edit only once its window is active and it has the focus, so
    // the form is shown first; Home puts the cursor on the first part of the text.
    if (c.at >= 0) {
        ClickAndType(edit, c.at, QString::fromLatin1(c.typed));
    } else {
        form.show();
        QApplication::setActiveWindow(&form);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    }
    // The shown text is printed on failure, so a misread part can be seen.
    EXPECT_EQ(edit->date(), c.expected) << edit->text().toStdString();
}

// The lambda names each case, so a failure reads as
// Formats/DateTypingTest.DigitsReplaceThePartPointedAt/DayFirstYear. MonthFirstOneDigit types a
// single "3" into the month and still expects March.
INSTANTIATE_TEST_SUITE_P(
    Formats, DateTypingTest,
    ::testing::Values(DateTyping{"DayFirstYear", "dd-MM-yyyy", 8, "2031", QDate(2031, 12, 10)},
                      DateTyping{"DayFirstMonth", "dd-MM-yyyy", 4, "07", QDate(2026, 7, 10)},
                      DateTyping{"DayFirstHome", "dd-MM-yyyy", -1, "17", QDate(2026, 12, 17)},
                      DateTyping{"MonthFirstDay", "MM-dd-yyyy", 3, "17", QDate(2026, 12, 17)},
                      DateTyping{"MonthFirstOneDigit", "MM-dd-yyyy", 0, "3", QDate(2026, 3, 10)},
                      DateTyping{"BarDay", "dd MMM yy", 0, "05", QDate(2026, 12, 5)},
                      DateTyping{"BarMonthName", "dd MMM yy", 4, "Mar", QDate(2026, 3, 10)},
                      DateTyping{"BarYear", "dd MMM yy", 8, "27", QDate(2027, 12, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Unfocused, the edit's background is (244, 244, 255); focused, it is white both in CurrentColors
// and in the palette's Base. Locked, it refuses typing, Backspace and pasting alike.
TEST_F(ControlsTest, ColorEditSwapsColoursWithTheFocusAndALockedOneTakesNoInput)
{
    QWidget form;
    auto* edit = new CColorEdit(&form);
    auto* other = new CColorEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    // The other edit takes the focus first, so the first check sees the edit without it.
    other->setFocus();
    EXPECT_EQ(edit->CurrentColors().background, QColor(244, 244, 255));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->CurrentColors().background, QColor(255, 255, 255));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
    QTest::keyClicks(edit, QStringLiteral("72.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("72.5"));

    // Locking and the kLocked colours are set before any input, so none of the three edits below
    // may change "72.5", and the text and base colours must be the locked pair.
    edit->SetLocked(true);
    edit->SetColors(CColorEdit::kLocked, CColorEdit::kLocked);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The clipboard gets text first, so that a paste would have something to insert.
    QApplication::clipboard()->setText(QStringLiteral("100"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("72.5"));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(224, 224, 255));
}

TEST_F(ControlsTest, TransparentStaticTitleAndBlink)
{
    CTransparentStatic title(QStringLiteral("Backup all data"));
    title.MakeTitle();
    EXPECT_EQ(title.TextColor(), QColor(0, 0, 255));
    EXPECT_TRUE(title.font().bold());
    title.resize(200, 16);
    const QImage steady = title.grab().toImage();
    // Blinking the text hides it every other tick.
    title.SetBlink(CTransparentStatic::Blink::Text, 20);
    QImage blinked;
    // Polls every 10 ms, up to 50 times (about half a second), until a grab differs from the
    // steady one. blinked starts null, so at least one grab is always taken.
    for (int i = 0; i < 50 && (blinked.isNull() || blinked == steady); ++i) {
        QTest::qWait(10);
        blinked = title.grab().toImage();
    }
    EXPECT_NE(blinked, steady);
    // Blink::None must give back exactly the steady picture, with the text shown.
    title.SetBlink(CTransparentStatic::Blink::None);
    EXPECT_EQ(title.grab().toImage(), steady);
}

// A cell of a striped list painted with its text laid out once looks exactly as the style paints
// it; the cells it does not cover are left to the style.
TEST_F(ControlsTest, AListCellIsPaintedAsTheStyleDoes)
{
    CStripedListCtrl list;
    list.setIconSize(QSize(16, 13));
    list.resize(300, 200);
    list.show();
    // covered is whether ItemViewCell::Paint claims the cell; bold switches the cell's font to
    // bold for the case.
    struct Case
    {
        const char* name;
        QString text;
        Qt::Alignment alignment;
        int width;
        bool icon;
        QStyle::State state;
        QStyleOptionViewItem::ViewItemFeatures more;
        bool covered;
        bool bold = false;
    };
    const QStyle::State plain = QStyle::State_Enabled;
    const QStyle::State chosen = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active;
    const QString name = QStringLiteral("Bread, whole wheat, toasted");
    const Case cases[] = {
        {"a number at the right", QStringLiteral(" 250.0"), Qt::AlignRight, 47, false, plain, {}, true},
        {"a name at the left", name, Qt::AlignLeft, 200, false, plain, {}, true},
        {"a time with its icon", QStringLiteral("07:45"), Qt::AlignLeft, 59, true, plain, {}, true},
        {"chosen with the keys", QStringLiteral("07:45"), Qt::AlignLeft, 59, true, chosen, {}, true},
        {"chosen without them", name, Qt::AlignLeft, 200, false, chosen & ~QStyle::State_Active, {}, true},
        {"greyed", QStringLiteral(" 12.5"), Qt::AlignRight, 47, false, QStyle::State_None, {}, true},
        {"no text", QString(), Qt::AlignLeft, 47, true, plain, {}, true},
        {"just fits", QStringLiteral("Fiber"), Qt::AlignRight, 30, false, plain, {}, true},
        {"cut short", name, Qt::AlignLeft, 60, false, plain, {}, false},
        {"two lines", QStringLiteral("Bread\ntoasted"), Qt::AlignLeft, 200, false, plain, {}, false},
        {"wrapped", name, Qt::AlignLeft, 200, false, plain, QStyleOptionViewItem::WrapText, false},
        // The texts painted before, in other places and fonts.
        {"a time at the right", QStringLiteral("07:45"), Qt::AlignRight, 80, false, plain, {}, true},
        {"a number at the left", QStringLiteral(" 250.0"), Qt::AlignLeft, 47, false, plain, {}, true},
        {"a number wider", QStringLiteral(" 250.0"), Qt::AlignRight, 90, false, plain, {}, true},
        {"a name in bold", name, Qt::AlignLeft, 200, false, plain, {}, true, true},
    };
    ItemViewCell cells; // one for every cell, as a list has
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 0 and 1 have different stripe colours and icons, so each case is painted on both.
        for (int row : {0, 1}) {
            QStyleOptionViewItem cell;
            cell.initFrom(&list);
            cell.widget = &list;
            cell.state = c.state;
            // The cell sits 3 pixels in and 2 down in an image 6 wider and 4 taller. For width 47
            // that is 53 logical pixels across, 106 real ones at a ratio of 2.
            cell.rect = QRect(3, 2, c.width, list.RowHeight());
            cell.font = list.font();
            cell.font.setBold(c.bold);
            cell.fontMetrics = QFontMetrics(cell.font);
            cell.text = c.text;
            cell.features = QStyleOptionViewItem::HasDisplay | c.more;
            if (c.icon) {
                cell.features |= QStyleOptionViewItem::HasDecoration;
                cell.icon = CommandIcons::ForRow(row);
                cell.decorationSize = list.iconSize();
            }
            cell.decorationPosition = QStyleOptionViewItem::Left;
            cell.decorationAlignment = Qt::AlignCenter;
            cell.displayAlignment = c.alignment | Qt::AlignVCenter;
            cell.textElideMode = Qt::ElideRight;
            cell.showDecorationSelected = true;
            cell.backgroundBrush = CStripedListCtrl::RowColor(row);
            cell.palette.setColor(QPalette::Text, list.CellTextColor(1));
            // Each painting starts on a fresh white image at a device pixel ratio of 2, so the
            // three painters are compared on equal ground and differences below a logical pixel
            // show.
            const auto paint = [&](const std::function<void(QPainter*)>& how) {
                QImage image(QSize(c.width + 6, list.RowHeight() + 4) * 2,
                             QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(2);
                image.fill(Qt::white);
                QPainter painter(&image);
                how(&painter);
                return image;
            };
            bool covered = false;
            const QImage fast = paint([&](QPainter* p) { covered = cells.Paint(p, cell); });
            // A second paint of the same cell checks that whatever the cell keeps from the first
            // paint gives the same pixels.
            const QImage again = paint([&](QPainter* p) { cells.Paint(p, cell); });
            const QImage styled = paint(
                [&](QPainter* p) { list.style()->drawControl(QStyle::CE_ItemViewItem, &cell, p, &list); });
            EXPECT_EQ(covered, c.covered) << "row " << row;
            // A cell that is not covered must be left untouched, equal to an image painted with
            // nothing, since the style draws it instead.
            if (covered)
                EXPECT_TRUE(fast == styled && again == styled) << "row " << row;
            else
                EXPECT_TRUE(fast == paint([](QPainter*) {}))
                    << "row " << row << ": painted though not covered";
        }
    }
}

TEST_F(ControlsTest, WithoutAScreenNoQuestionIsAgreedTo)
{
    // Offscreen nobody can answer: a question is answered Cancel, so nothing is deleted or done.
    QtMessageBox box;
    // Both questions must come back false, which the comment above reads as Cancel; a plain notice
    // with only OK must come back Ok.
    EXPECT_FALSE(box.AskBeforeDeleting(QStringLiteral("Are you sure you want to delete this profile?")));
    EXPECT_FALSE(box.Ask(QStringLiteral("Are you sure?")));
    EXPECT_EQ(box.Show(QStringLiteral("Done."), IMessageBox::Icon::Information, IMessageBox::Buttons::Ok),
              IMessageBox::Result::Ok);
}

namespace {

// A date typed whole over the selected text of a field in the profile's order of a date.
struct TypedDate
{
    const char* name;
    // Decides how "06-01-2027" is read: 6 January when true, June 1 when false.
    bool dayFirst;
    const char* typed;
    QDate expected;
};

void PrintTo(const TypedDate& c, std::ostream* os)
{
    *os << c.name;
}

class TypedDateTest : public ControlsTest, public ::testing::WithParamInterface<TypedDate>
{
};

} // namespace

TEST_P(TypedDateTest, SeparatorsOfAnyKindAreRead)
{
    const TypedDate& c = GetParam();
    QWidget form;
    auto* edit = new CDateEdit(&form);
    // A second widget to move the focus to, so the test can check that leaving the field keeps the
    // date.
    auto* other = new QLineEdit(&form);
    other->move(0, 30);
    edit->SetDayFirst(c.dayFirst);
    edit->setGeometry(0, 0, 100, 22);
    edit->setDate(QDate(2026, 12, 10));
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    // Everything is selected, so the typed date replaces the whole text rather than one part.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit->date(), c.expected) << "as typed: " << edit->text().toStdString();
    other->setFocus(); // leaving the field keeps it
    EXPECT_EQ(edit->date(), c.expected) << "left: " << edit->text().toStdString();
}

// The Short cases type one-digit day and month ("6/1/2027"), and the separator varies between
// dashes, slashes and dots within each order.
INSTANTIATE_TEST_SUITE_P(
    Orders, TypedDateTest,
    ::testing::Values(TypedDate{"MonthFirstDashes", false, "06-01-2027", QDate(2027, 6, 1)},
                      TypedDate{"MonthFirstSlashes", false, "06/01/2027", QDate(2027, 6, 1)},
                      TypedDate{"MonthFirstDots", false, "06.01.2027", QDate(2027, 6, 1)},
                      TypedDate{"MonthFirstShort", false, "6/1/2027", QDate(2027, 6, 1)},
                      TypedDate{"DayFirstDashes", true, "06-01-2027", QDate(2027, 1, 6)},
                      TypedDate{"DayFirstSlashes", true, "06/01/2027", QDate(2027, 1, 6)},
                      TypedDate{"DayFirstDots", true, "06.01.2027", QDate(2027, 1, 6)},
                      TypedDate{"DayFirstShort", true, "6.1.2027", QDate(2027, 1, 6)}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A part of the date bar's picker (showing "10 Dec 26") pointed at, a key pressed there, then
// digits typed (or none) and the field left.
struct PickerEdit
{
    const char* name;
    // An index into "10 Dec 26": 0 and 1 in the day, 4 in the month's name, 7 and 8 in the year.
    int at;
    Qt::Key key;
    const char* typed;
    QDate expected;
};

void PrintTo(const PickerEdit& c, std::ostream* os)
{
    *os << c.name;
}

class PickerEditTest : public ControlsTest, public ::testing::WithParamInterface<PickerEdit>
{
};

} // namespace

TEST_P(PickerEditTest, DeleteAndBackspaceEditDigitsAndNeverJump)
{
    const PickerEdit& c = GetParam();
    QWidget form;
    auto* picker = new CDatePicker(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 40);
    picker->SetDate(FileTime::FromDate(2026, 12, 10));
    // Clicks the character with nothing typed, so the next key acts where the click put the
    // cursor.
    ClickAndType(picker, c.at, QString());
    QTest::keyClick(picker, c.key);
    QTest::keyClicks(picker, QString::fromLatin1(c.typed));
    // The date is checked right after the keys and again after the focus moves away. A Delete or
    // Backspace with nothing typed must leave 10 December 2026 in place.
    EXPECT_EQ(picker->date(), c.expected) << "typed: " << picker->text().toStdString();
    other->setFocus();
    EXPECT_EQ(picker->date(), c.expected) << "left: " << picker->text().toStdString();
}

// BackspaceDayAndType starts after the day's first digit and types "05", expecting 5 December.
// DeleteYearAndType replaces "26" with "27".
INSTANTIATE_TEST_SUITE_P(
    Keys, PickerEditTest,
    ::testing::Values(PickerEdit{"DeleteYearAndLeave", 8, Qt::Key_Delete, "", QDate(2026, 12, 10)},
                      PickerEdit{"BackspaceYearAndLeave", 7, Qt::Key_Backspace, "", QDate(2026, 12, 10)},
                      PickerEdit{"DeleteYearAndType", 8, Qt::Key_Delete, "27", QDate(2027, 12, 10)},
                      PickerEdit{"BackspaceDayAndType", 1, Qt::Key_Backspace, "05", QDate(2026, 12, 5)},
                      PickerEdit{"DeleteDayAndLeave", 0, Qt::Key_Delete, "", QDate(2026, 12, 10)},
                      PickerEdit{"DeleteMonthAndLeave", 4, Qt::Key_Delete, "", QDate(2026, 12, 10)}),
    [](const auto& info) { return std::string(info.param.name); });
