/*
 * A five-tab options dialog over a profile record that the caller owns. General holds measures,
 * date format and showing meal properties. Advanced holds planning or real-time mode, the calories
 * method with a user figure, and companion exercises. Display holds the summary-line choices and
 * the user-defined parameter names and units. Warnings and Filters each hold a bitmask of
 * requirement checks. Each page builder loads the profile into widgets kept in members. accept
 * checks the one typed number first and then writes every page back, so a refused figure leaves
 * the profile unchanged.
 */
#include "COptionPropertySheet.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/DiaryScreen.h"
#include "profile/NumberFormat.h"
#include "profile/ProfileRules.h"
#include "ui/HelpKey.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One requirement check: its control id, its label, and its position in dialog units, which
// RequirementsPage converts with Form::DluX and Form::DluY.
struct Check
{
    int id;
    const char* label;
    int x; // dialog units
    int y;
};
// In bit order 1..16.
const Check kChecks[COptionPropertySheet::kRequirementChecks] = {
    {1072, QT_TRANSLATE_NOOP("COptionPropertySheet", "Energy intake > recommended"), 10, 20},
    {1089, QT_TRANSLATE_NOOP("COptionPropertySheet", "Protein > g"), 10, 35},
    {1132, QT_TRANSLATE_NOOP("COptionPropertySheet", "Protein > %"), 10, 45},
    {1087, QT_TRANSLATE_NOOP("COptionPropertySheet", "Protein < %"), 10, 55},
    {1080, QT_TRANSLATE_NOOP("COptionPropertySheet", "Fat > g"), 10, 65},
    {1088, QT_TRANSLATE_NOOP("COptionPropertySheet", "Fat > %"), 10, 75},
    {1134, QT_TRANSLATE_NOOP("COptionPropertySheet", "Saturates > %"), 10, 85},
    {1135, QT_TRANSLATE_NOOP("COptionPropertySheet", "Monounsat < %"), 10, 95},
    {1136, QT_TRANSLATE_NOOP("COptionPropertySheet", "Polyunsat < %"), 10, 105},
    {1090, QT_TRANSLATE_NOOP("COptionPropertySheet", "Cabohydrate > g"), 10, 115},
    {1137, QT_TRANSLATE_NOOP("COptionPropertySheet", "Cabohydrate > %"), 10, 125},
    {1138, QT_TRANSLATE_NOOP("COptionPropertySheet", "Cabohydrate < %"), 10, 135},
    {1091, QT_TRANSLATE_NOOP("COptionPropertySheet", "Alcohol > g"), 80, 35},
    {1139, QT_TRANSLATE_NOOP("COptionPropertySheet", "Alcohol > %"), 80, 45},
    {1083, QT_TRANSLATE_NOOP("COptionPropertySheet", "Sodium > mg"), 80, 55},
    {1084, QT_TRANSLATE_NOOP("COptionPropertySheet", "Cholesterol > mg"), 80, 65},
};

} // namespace

namespace {

// Tabs with a narrow margin around their text.
class TightTabStyle : public QProxyStyle
{
public:
    // Narrows only the horizontal space inside each tab to 8 pixels. Every other metric comes from
    // the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

COptionPropertySheet::COptionPropertySheet(ProfileRecord& profile, IMessageBox& messages, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_messages(messages)
{
    HelpKey::SetTopic(this, QStringLiteral("#options_settings"));
    setWindowTitle(tr("Options"));
    setFixedSize(240, 320);
    setFont(ProgramFont(11));
    m_pages = new QTabWidget(this);
    // The five tabs side by side in the 240 pixels, whole: less room around each text.
    auto* tight = new TightTabStyle;
    // Parented to the tab widget so it is deleted with it, because QWidget::setStyle does not take
    // ownership of the style.
    tight->setParent(m_pages);
    m_pages->tabBar()->setStyle(tight);
    // With no scroll buttons and no elision, every tab label is shown whole, which is why the
    // narrower spacing is needed.
    m_pages->setUsesScrollButtons(false);
    m_pages->tabBar()->setElideMode(Qt::ElideNone);
    m_pages->addTab(GeneralPage(), tr("General"));
    m_pages->addTab(AdvancedPage(), tr("Advanced"));
    m_pages->addTab(DisplayPage(), tr("Display"));
    // One builder serves both tabs. Its argument picks the mask read from the profile and the row
    // of m_checks that is filled.
    m_pages->addTab(RequirementsPage(true), tr("Warnings"));
    m_pages->addTab(RequirementsPage(false), tr("Filters"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The buttons carry the same "id" property that the other controls are given.
    buttons->button(QDialogButtonBox::Ok)->setProperty("id", 1);
    buttons->button(QDialogButtonBox::Cancel)->setProperty("id", 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QWidget* COptionPropertySheet::GeneralPage()
{
    // The page is created without a parent; addTab reparents it to the tab widget.
    auto* page = new QWidget;
    page->setProperty("id", 209);
    Form::Caption(page, tr("Measures:"), 6, 6, 220);
    const auto measures =
        Form::RadioPair(page, {1100, tr("Metrics"), 16, 26, 200}, {1101, tr("US"), 16, 46, 200});
    Form::Caption(page, tr("Date format:"), 6, 74, 220);
    const auto dates = Form::RadioPair(page, {1129, QStringLiteral("dd-mm-yyyy"), 16, 94, 200},
                                       {1130, QStringLiteral("mm-dd-yyyy"), 16, 114, 200});
    // As on the first-run dialog, accept reads only the first button of each pair to set or clear
    // the flag.
    m_metric = measures.first;
    m_dayMonth = dates.first;
    m_showMealProperties = Form::Check(page, 1057, tr("Show meals property on create"), 6, 146, 220);
    Form::Choose(measures, m_profile.Has(CProfileTable::kMetric));
    Form::Choose(dates, m_profile.Has(CProfileTable::kDayMonthYear));
    m_showMealProperties->setChecked(m_profile.Has(CProfileTable::kShowMealProperties));
    return page;
}

QWidget* COptionPropertySheet::AdvancedPage()
{
    auto* page = new QWidget;
    page->setProperty("id", 278);
    Form::Caption(page, tr("Filter and warning modes:"), 6, 4, 220);
    const auto modes = Form::RadioPair(page, {1045, tr("Planning mode"), 16, 22, 200},
                                       {1046, tr("Real time mode"), 16, 40, 200});
    m_planning = modes.first;
    Form::Caption(page, tr("Method calculating required calories:"), 6, 66, 220);
    // These three radios are grouped by Form::Exclusive, and accept reads whichever one is
    // checked.
    m_harrisBenedict = Form::Radio(page, 1182, tr("Harris-Benedict formula"), 16, 84, 200);
    m_actualIntake = Form::Radio(page, 1183, tr("Based on actual food intake"), 16, 102, 200);
    m_userCalories = Form::Radio(page, 1208, tr("Specified by user"), 16, 120, 200);
    Form::Exclusive(page, {m_harrisBenedict, m_actualIntake, m_userCalories});
    Form::Caption(page, tr("Required calories:"), 30, 142, 110, 1209);
    m_calories = Form::Edit(page, 1005, 140, 142, 50, 20);
    Form::Caption(page, QStringLiteral("kcal"), 194, 142, 30);
    Form::Caption(page, QStringLiteral("Ravelin"), 6, 172, 220);
    m_companion = Form::Check(page, 1058, tr("Use exercises from Ravelin"), 16, 190, 210);

    const ProfileRecord& p = m_profile;
    // With the user method, the stored figure is shown and m_caloriesShown remembers that text, so
    // accept can tell whether it was edited.
    if (ProfileRules::CaloriesMethodOf(p) == ProfileRules::CaloriesMethod::User) {
        m_userCalories->setChecked(true);
        m_calories->setEnabled(true);
        m_calories->setText(FormatGeneral(p.userCalories));
        m_caloriesShown = m_calories->text();
    } else {
        // Otherwise m_caloriesShown stays empty, so whatever the field holds at accept counts as
        // edited and is checked when the user method is chosen.
        m_calories->setEnabled(false);
        m_calories->setText(QStringLiteral("0"));
        (p.Has(CProfileTable::kCaloriesFromIntake) ? m_actualIntake : m_harrisBenedict)->setChecked(true);
    }
    Form::Choose(modes, p.Has(CProfileTable::kPlanning));
    m_companion->setChecked(p.Has(CProfileTable::kCompanionExercises));
    for (QRadioButton* r : {m_harrisBenedict, m_actualIntake})
        connect(r, &QRadioButton::clicked, this, [this] {
            m_calories->setEnabled(false);
            m_calories->setText(QStringLiteral("0"));
        });
    // Choosing the user method shows the stored calories rounded by RoundTo to zero decimals. If
    // that text differs from the one first shown, accept treats it as edited and parses it.
    connect(m_userCalories, &QRadioButton::clicked, this, [this] {
        m_calories->setEnabled(true);
        m_calories->setText(FormatGeneral(RoundTo(m_profile.userCalories, 0)));
    });
    return page;
}

QWidget* COptionPropertySheet::DisplayPage()
{
    auto* page = new QWidget;
    page->setProperty("id", 251);
    Form::Caption(page, tr("Diary view:"), 6, 2, 220);
    const int lineIds[] = {1184, 1055, 1056, 1057, 1058};
    // Every combo lists all summary choices with their code as item data. A stored code that is
    // not listed gives -1 from findData, which is clamped to the first item. m_linesShown keeps
    // the index so accept can leave that line's code alone unless another item is picked.
    for (int i = 0; i < ProfileRecord::kSummaryLines; ++i) {
        m_lines[i] = Form::Add<QComboBox>(page, lineIds[i], 6, 20 + 22 * i, 220, 20);
        for (const DiaryScreen::SummaryChoice& c : DiaryScreen::SummaryChoices())
            m_lines[i]->addItem(c.text, c.code);
        m_linesShown[i] = qMax(0, m_lines[i]->findData(m_profile.summaryLines[i]));
        m_lines[i]->setCurrentIndex(m_linesShown[i]);
    }
    Form::Caption(page, tr("User Defined Parameters:"), 6, 134, 150);
    Form::Caption(page, tr("Unit:"), 160, 134, 60);
    const int nameIds[] = {1172, 1052, 1053, 1054};
    const int unitIds[] = {1118, 1119, 1120, 1121};
    // Each suggestion list starts with a blank item, so a parameter can be left unnamed or without
    // a unit.
    const QStringList names = {QString(),
                               QStringLiteral("Pulse"),
                               QStringLiteral("BP sys"),
                               QStringLiteral("BP dia"),
                               QStringLiteral("BodyFat"),
                               QStringLiteral("TBW"),
                               QStringLiteral("LBM"),
                               QStringLiteral("Glucose"),
                               QStringLiteral("Sleep"),
                               QStringLiteral("Insulin")};
    const QStringList units = {QString(),
                               QStringLiteral("b/min"),
                               QStringLiteral("in"),
                               QStringLiteral("%"),
                               QStringLiteral("kg"),
                               QStringLiteral("lbs"),
                               QStringLiteral("mg/dL"),
                               QStringLiteral("Hrs"),
                               QStringLiteral("Units")};
    for (int k = 0; k < ProfileRecord::kParams; ++k) {
        // The inner loop runs twice per parameter, once for the name combo and once for the unit
        // combo. Each tuple gives the member array to fill, the control ids, the suggestions, the
        // profile texts to show, and the x position and width.
        for (auto [boxes, ids, items, texts, x, w] :
             {std::tuple{&m_paramNames, nameIds, &names, &m_profile.paramNames, 6, 150},
              std::tuple{&m_paramUnits, unitIds, &units, &m_profile.paramUnits, 160, 66}}) {
            auto* box = Form::Add<QComboBox>(page, ids[k], x, 152 + 22 * k, w, 20);
            box->setEditable(true);
            box->addItems(*items);
            // A stored text that is no suggestion is shown as it is.
            box->setCurrentText((*texts)[k]);
            (*boxes)[k] = box;
        }
    }
    return page;
}

QWidget* COptionPropertySheet::RequirementsPage(bool warnings)
{
    auto* page = new QWidget;
    page->setProperty("id", warnings ? 187 : 185);
    // Bit 0 of the mask is the enabled box; bits 1 to 16 follow the order of kChecks.
    const quint32 mask = warnings ? m_profile.warningsMask : m_profile.filtersMask;
    auto& boxes = m_checks[warnings ? 0 : 1];
    boxes[0] =
        Form::Check(page, warnings ? 1085 : 1057, warnings ? tr("Warnings enabled") : tr("Filters enabled"),
                    Form::DluX(5), Form::DluY(5), 200, 18);
    boxes[0]->setChecked(mask & 1u);
    for (int bit = 1; bit <= kRequirementChecks; ++bit) {
        const Check& c = kChecks[bit - 1];
        // A check alone on its row may use the whole row.
        const bool alone = std::none_of(std::begin(kChecks), std::end(kChecks),
                                        [&c](const Check& o) { return o.y == c.y && o.x != c.x; });
        const int x = Form::DluX(c.x);
        // A check that is alone reaches the page's 220-pixel width. Otherwise left-column checks
        // get 70 dialog units and right-column checks get 72.
        const int width = alone ? 220 - x : Form::DluX(c.x < 80 ? 70 : 72);
        QCheckBox* box = Form::Check(page, c.id, tr(c.label), x, Form::DluY(c.y), width, 16);
        box->setFont(ProgramFont(10));
        // For example, bit 3 is "Protein > %", so it is checked when mask & 8 is set.
        box->setChecked(mask & (1u << bit));
        // The box index equals its bit, with index 0 holding the enabled box, so accept can
        // rebuild the mask by index.
        boxes[static_cast<size_t>(bit)] = box;
    }
    return page;
}

void COptionPropertySheet::accept()
{
    // Everything is read and checked first: a refused number changes nothing.
    double calories = 0;
    // The figure shown may hold fewer digits than the stored one: unedited, it stays as stored.
    const bool caloriesEdited = m_calories->text() != m_caloriesShown;
    // Only a changed figure under the user method is parsed. When it is refused, the Advanced tab
    // (index 1) is brought forward so the field is in view.
    if (m_userCalories->isChecked() && caloriesEdited &&
        !DialogData::Number(m_messages, m_calories, ProfileRules::kMinUserCalories,
                            ProfileRules::kMaxUserCalories, &calories)) {
        m_pages->setCurrentIndex(1);
        return;
    }
    ProfileRecord& p = m_profile;
    // General
    p.Set(CProfileTable::kMetric, m_metric->isChecked());
    p.Set(CProfileTable::kDayMonthYear, m_dayMonth->isChecked());
    p.Set(CProfileTable::kShowMealProperties, m_showMealProperties->isChecked());
    // Advanced
    using ProfileRules::CaloriesMethod;
    if (m_harrisBenedict->isChecked())
        ProfileRules::SetCaloriesMethod(p, CaloriesMethod::HarrisBenedict, std::nullopt);
    else if (m_actualIntake->isChecked())
        ProfileRules::SetCaloriesMethod(p, CaloriesMethod::Intake, std::nullopt);
    else
        ProfileRules::SetCaloriesMethod(p, CaloriesMethod::User,
                                        caloriesEdited ? std::optional<double>(calories) : std::nullopt);
    p.Set(CProfileTable::kPlanning, m_planning->isChecked());
    p.Set(CProfileTable::kCompanionExercises, m_companion->isChecked());
    // Display
    // A line left as it was keeps its stored selection, even one this version does not list.
    for (int i = 0; i < ProfileRecord::kSummaryLines; ++i)
        if (m_lines[i]->currentIndex() != m_linesShown[i])
            p.summaryLines[i] = m_lines[i]->currentData().toInt();
    // Names and units are taken as typed, whether or not they match a suggestion.
    for (int k = 0; k < ProfileRecord::kParams; ++k) {
        p.paramNames[k] = m_paramNames[k]->currentText();
        p.paramUnits[k] = m_paramUnits[k]->currentText();
    }
    // Warnings and Filters: the mask is rebuilt from the boxes.
    for (int page = 0; page < 2; ++page) {
        // Each mask starts from the enabled box alone, so bits above the sixteenth end up cleared.
        // For example, enabled plus "Sodium > mg" (bit 15) gives 1 | 32768 = 32769.
        quint32 mask = m_checks[page][0]->isChecked() ? 1u : 0u;
        for (int bit = 1; bit <= kRequirementChecks; ++bit)
            if (m_checks[page][static_cast<size_t>(bit)]->isChecked())
                mask |= 1u << bit;
        (page == 0 ? p.warningsMask : p.filtersMask) = mask;
    }
    // Closes only after every page has been written into the profile.
    QDialog::accept();
}
