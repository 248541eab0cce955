/*
 * Drives the Options property sheet through the main frame and checks what each edit writes to the
 * stored profile and what the diary view then shows. Each test adds a profile and calls Start,
 * then uses RunOptions. RunOptions queues a handler for the next modal dialog and runs the command
 * that opens it; the handler edits controls by id, then accepts or rejects. Stored reads the
 * profile back from the store, so the checks see saved values rather than the document's own copy.
 */
#include "controls/CColorEdit.h"
#include "diary/ui/CFoodDBView.h"
#include "diary/ui/COptionPropertySheet.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

class OptionsTest : public GuiTest
{
protected:
    // Builds a fresh table over the store and loads the current profile's record by id, so each
    // call returns what was last saved.
    ProfileRecord Stored()
    {
        CProfileTable profiles(m_env->Store(), m_env->TheClock());
        profiles.FindId(Doc().Profile().id);
        profiles.Load();
        return profiles.Buffer();
    }
    // Assumes the frame's current view is a CFoodDBView; qobject_cast yields null for any other
    // view.
    CFoodDBView& Diary() { return *qobject_cast<CFoodDBView*>(Frame().CurrentView()); }

    // Runs Options with an edit of the sheet, then OK (or Cancel).
    void RunOptions(std::function<void(COptionPropertySheet*)> edit, bool ok = true)
    {
        // The handler is queued before the command runs, because the sheet opens modally and the
        // command returns only once it is accepted or rejected.
        OnNextModal([edit, ok](QWidget* w) {
            auto* sheet = qobject_cast<COptionPropertySheet*>(w);
            // A failed gtest ASSERT inside the lambda returns from the lambda only.
            ASSERT_TRUE(sheet);
            edit(sheet);
            if (ok)
                sheet->accept();
            else
                sheet->reject();
        });
        Frame().RunCommand(32795);
    }
};

} // namespace

TEST_F(OptionsTest, DisplayChoicesReachTheDiary)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    RunOptions([](COptionPropertySheet* sheet) {
        // Combo 1055 drives summaryLines[1]: choosing "Calorie budget" stores 15 there, while
        // index 1 in the last test stores 1.
        auto* line2 = Control<QComboBox>(sheet, 1055);
        line2->setCurrentIndex(line2->findText(QStringLiteral("Calorie budget")));
        Control<QComboBox>(sheet, 1052)->setCurrentText(QStringLiteral("Mood"));
        Control<QComboBox>(sheet, 1119)->setCurrentText(QStringLiteral("points"));
        Control<QCheckBox>(sheet, 1085)->setChecked(true);
        // The page shown at entry is remembered so that the screenshot loop can restore it before
        // OK.
        const int shown = sheet->Pages()->currentIndex();
        // Every tab whole and side by side within the sheet.
        QTabBar* tabs = sheet->Pages()->tabBar();
        // For each tab, its right edge must lie within the sheet and its width must fit its text.
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect r = tabs->tabRect(i);
            EXPECT_LE(tabs->mapTo(sheet, r.topRight()).x(), sheet->width()) << tabs->tabText(i).toStdString();
            EXPECT_GE(r.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                << tabs->tabText(i).toStdString();
        }
        for (int i = 0; i < sheet->Pages()->count(); ++i) {
            sheet->Pages()->setCurrentIndex(i);
            Shot(sheet, QStringLiteral("options-%1").arg(sheet->Pages()->tabText(i).toLower()));
        }
        sheet->Pages()->setCurrentIndex(shown);
    });
    const ProfileRecord p = Stored();
    EXPECT_EQ(p.summaryLines[1], 15);
    EXPECT_EQ(p.paramNames[1], QStringLiteral("Mood"));
    EXPECT_EQ(p.paramUnits[1], QStringLiteral("points"));
    // Ticking 1085 is expected to leave 1 set in the mask alongside 66.
    EXPECT_EQ(p.warningsMask, 66u | 1u);
    EXPECT_TRUE(Diary().ParameterField(1)->isVisibleTo(&Diary()));
}

TEST_F(OptionsTest, MeasuresBackAndForthKeepTheWeightsAndCancelChangesNothing)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    // In US units 154.0 lbs becomes 69.8544 kg stored, which is 154 × 0.4536, and displays as "
    // 69.9" rounded to one decimal.
    Diary().WeightField()->setText(QStringLiteral("154.0")); // US: lbs
    const auto setMetric = [this](bool metric) {
        RunOptions([metric](COptionPropertySheet* sheet) {
            Control<QRadioButton>(sheet, metric ? 1100 : 1101)->click();
        });
    };
    setMetric(true);
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 69.8544, 1e-9);
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral(" 69.9"));
    // Switching to US and back must leave the stored kilograms unchanged to within 1e-9, so the
    // round trip adds no rounding drift.
    setMetric(false);
    setMetric(true);
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 69.8544, 1e-9);

    const ProfileRecord before = Stored();
    // The edits are cancelled, so flags and summaryLines must match the record read before.
    RunOptions(
        [](COptionPropertySheet* sheet) {
            Control<QRadioButton>(sheet, 1101)->click();
            Control<QComboBox>(sheet, 1184)->setCurrentIndex(0);
        },
        false);
    const ProfileRecord after = Stored();
    EXPECT_EQ(after.flags, before.flags);
    EXPECT_EQ(after.summaryLines, before.summaryLines);
}

TEST_F(OptionsTest, RequiredCaloriesMethodAndTheCompanionButton)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    RunOptions([](COptionPropertySheet* sheet) {
        // Radio 1208 selects the method that uses the value typed into 1005.
        Control<QRadioButton>(sheet, 1208)->click();
        Control<QLineEdit>(sheet, 1005)->setText(QStringLiteral("1800"));
        Control<QCheckBox>(sheet, 1058)->setChecked(true);
    });
    EXPECT_EQ(Stored().userCalories, 1800);
    EXPECT_EQ(Frame().CommandButtons(), (QList<int>{32812, 32869, 32814, 32815}));
    // "Specified by user" with 0: stored as 0, and the next opening shows the flag's method.
    RunOptions([](COptionPropertySheet* sheet) {
        EXPECT_TRUE(Control<QRadioButton>(sheet, 1208)->isChecked());
        Control<QLineEdit>(sheet, 1005)->setText(QStringLiteral("0"));
    });
    EXPECT_EQ(Stored().userCalories, 0);
    RunOptions([](COptionPropertySheet* sheet) {
        EXPECT_TRUE(Control<QRadioButton>(sheet, 1182)->isChecked());
        EXPECT_FALSE(Control<QLineEdit>(sheet, 1005)->isEnabled());
    });
}

TEST_F(OptionsTest, OkWithoutEditsKeepsWhatIsStored)
{
    const quint32 id = AddProfile(QStringLiteral("Anna"), true);
    {
        CProfileTable profiles(m_env->Store(), m_env->TheClock());
        ASSERT_TRUE(profiles.FindId(id) && profiles.Load());
        // A selection this version does not know, and more digits than the field shows.
        profiles.Buffer().summaryLines = {4, 16, 5, 99, 11};
        profiles.Buffer().userCalories = 1800.1234567890123;
        ASSERT_TRUE(profiles.Save());
    }
    Start();
    const ProfileRecord before = Stored();
    // OK with no edits must not reformat the stored values: not the unknown 99 and not the digits
    // the field drops.
    RunOptions([](COptionPropertySheet*) {});
    const ProfileRecord after = Stored();
    EXPECT_EQ(after.summaryLines, before.summaryLines);
    EXPECT_EQ(after.userCalories, before.userCalories);
    EXPECT_EQ(after.flags, before.flags);
    EXPECT_EQ(after.paramNames, before.paramNames);
    EXPECT_EQ(after.paramUnits, before.paramUnits);
    EXPECT_EQ(after.warningsMask, before.warningsMask);
    EXPECT_EQ(after.filtersMask, before.filtersMask);

    // A line that is chosen is stored.
    RunOptions([](COptionPropertySheet* sheet) { Control<QComboBox>(sheet, 1055)->setCurrentIndex(1); });
    // Only the chosen slot changes; 99 and the other lines are kept.
    EXPECT_EQ(Stored().summaryLines, (std::array<int, 5>{4, 1, 5, 99, 11}));
}
