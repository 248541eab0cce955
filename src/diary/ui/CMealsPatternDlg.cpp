/*
 * Edits the profile's daily pattern of meals: for each row, whether the meal is on, its hour and
 * its percentage share. The constructor builds one row per meal from the profile. accept parses
 * every share and checks the whole set with MealsPattern::IsValid; only then does it write the
 * on-flags, hours and shares back into the profile. Cancel asks for confirmation before the dialog
 * closes.
 */
#include "CMealsPatternDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/MealsPattern.h"
#include "platform/IMessageBox.h"
#include "ui/HelpKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace {

// These are marked for translation in the dialog's context and translated where used with tr. The
// three snack rows share one text.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("CMealsPatternDlg", "Breakfast"), QT_TRANSLATE_NOOP("CMealsPatternDlg", "Snack"),
    QT_TRANSLATE_NOOP("CMealsPatternDlg", "Lunch"),     QT_TRANSLATE_NOOP("CMealsPatternDlg", "Snack"),
    QT_TRANSLATE_NOOP("CMealsPatternDlg", "Dinner"),    QT_TRANSLATE_NOOP("CMealsPatternDlg", "Snack")};
// The id and label arrays are indexed by meal row for i below kMeals, so each needs at least
// kMeals entries.
constexpr int kCheckIds[] = {1057, 1058, 1066, 1060, 1061, 1064};
constexpr int kHourIds[] = {1093, 1056, 1059, 1062, 1063, 1065};
constexpr int kShareIds[] = {1005, 1006, 1007, 1008, 1009, 1010};
constexpr int kRowHeight = 26;
constexpr int kTop = 30;

} // namespace

CMealsPatternDlg::CMealsPatternDlg(ProfileRecord& profile, IMessageBox& messages, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_messages(messages)
{
    HelpKey::SetTopic(this, QStringLiteral("#views_profile_settings"));
    setWindowTitle(tr("Meals pattern"));
    setProperty("id", kTemplate);
    setFixedSize(236, 237); // 157 x 146 dialog units
    setFont(ProgramFont(13));
    Form::Title(this, tr("Meals pattern"), 6, 4, 224, 1146);
    QStringList hours;
    // The hours 0 to 23 as "%2d:00", for example " 7:00". The combo index equals the hour, and
    // accept stores that index as the hour.
    for (int h = 0; h < 24; ++h)
        hours << QString::asprintf("%2d:00", h);
    for (int i = 0; i < kMeals; ++i) {
        const int y = kTop + i * kRowHeight;
        m_on[i] = Form::Check(this, kCheckIds[i], tr(kNames[i]), 6, y, 90, 22);
        m_on[i]->setChecked(profile.mealOn[i] != 0);
        m_hour[i] = Form::Add<QComboBox>(this, kHourIds[i], 100, y, 70, 22);
        m_hour[i]->addItems(hours);
        // A stored hour outside 0..23 is clamped, so 30 shows as 23:00 and a negative hour as
        // 0:00.
        m_hour[i]->setCurrentIndex(qBound(0, static_cast<int>(profile.mealHour[i]), 23));
        m_share[i] = Form::Edit(this, kShareIds[i], 176, y, 36);
        m_share[i]->setText(QString::number(profile.mealShare[i]));
        m_share[i]->setAlignment(Qt::AlignRight);
        Form::Caption(this, QStringLiteral("%"), 215, y + Form::kCaptionBesideField, 16);
    }
    Form::OkButton(this, 236 - 140, 237 - 30);
    Form::CancelButton(this, 236 - 70, 237 - 30);
}

void CMealsPatternDlg::accept()
{
    // The values are gathered in locals, so a refused share or a failed sum leaves the profile
    // untouched.
    std::array<qint16, kMeals> on{};
    std::array<qint16, kMeals> shares{};
    for (int i = 0; i < kMeals; ++i) {
        qint64 share = 0;
        // The range is that of qint16, so the cast below cannot overflow.
        if (!DialogData::Integer(m_messages, m_share[i], -32768, 32767, &share))
            return;
        on[i] = m_on[i]->isChecked() ? 1 : 0;
        shares[i] = static_cast<qint16>(share);
    }
    // The on-flags and shares are checked together. When they fail, the user is told the shares
    // must total 100% and the dialog stays open.
    if (!MealsPattern::IsValid(on, shares)) {
        m_messages.Tell(tr("Sum of percentage values must be 100%"), IMessageBox::Icon::Stop);
        return;
    }
    for (int i = 0; i < kMeals; ++i) {
        m_profile.mealOn[i] = on[i];
        m_profile.mealHour[i] = static_cast<qint16>(m_hour[i]->currentIndex());
        m_profile.mealShare[i] = shares[i];
    }
    QDialog::accept();
}

void CMealsPatternDlg::reject()
{
    // The dialog closes only when the user confirms the cancel.
    if (!DialogData::ConfirmCancel(m_messages))
        return;
    QDialog::reject();
}

void CMealsPatternDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    // A separator line drawn under the title, across the full width.
    p.drawLine(0, 23, width(), 23);
}
