#include "profile/Units.h"
#include "profile/ui/CProfilePage.h"
#include "profile/ui/CProfilePropertySheet.h"
#include "profile/ui/CViewProfile.h"
#include "support/GuiFixture.h"
#include "ui/CommandId.h"

#include <QDialog>
#include <QLineEdit>

namespace {

// Confirming a profile dialog stores nothing the person did not type: a name longer than the
// fields take (from an older version or a backup) and figures that do not survive a round trip
// through the US units shown.
class UneditedFieldsTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddProfile(QStringLiteral("Anna"), true);
        Start();
        ProfileRecord& p = Doc().Profile();
        p.name = QString(200, QLatin1Char('a'));
        p.flags &= ~CProfileTable::kMetric;
        p.height = 171.3;
        p.age = 35;
        p.startWeight = 72.5;
        p.targetWeight = 64.3;
        p.weeklyLoss = 0.37;
        // With a time of day, as an older version's data may have it.
        p.startDate =
            FileTime(FileTime::FromDate(2026, 10, 3).Ticks() + 7ull * 3600 * FileTime::kTicksPerSecond);
        Doc().SaveProfile();
        m_before = Stored();
    }

    ProfileRecord Stored()
    {
        CProfileTable profiles(m_env->Store(), m_env->TheClock());
        EXPECT_TRUE(profiles.FindId(Doc().Profile().id));
        profiles.Load();
        return profiles.Buffer();
    }

    void ExpectUnchanged()
    {
        const ProfileRecord after = Stored();
        EXPECT_EQ(after.name, m_before.name);
        EXPECT_EQ(after.height, m_before.height);
        EXPECT_EQ(after.age, m_before.age);
        EXPECT_EQ(after.gender, m_before.gender);
        EXPECT_EQ(after.startWeight, m_before.startWeight);
        EXPECT_EQ(after.targetWeight, m_before.targetWeight);
        EXPECT_EQ(after.weeklyLoss, m_before.weeklyLoss);
        EXPECT_EQ(after.startDate.Ticks(), m_before.startDate.Ticks());
    }

    ProfileRecord m_before;
};

} // namespace

TEST_F(UneditedFieldsTest, EveryPageOfProfileSettingsConfirmedAsShown)
{
    CProfilePropertySheet sheet(QStringLiteral("Profile Settings"), Doc(), m_box);
    sheet.show();
    EXPECT_EQ(Control<QLineEdit>(sheet.Page(0), 1005)->text(), m_before.name);
    for (int page = 1; page < CProfilePropertySheet::kPages; ++page)
        ASSERT_TRUE(sheet.SetActivePage(page));
    sheet.close();
    EXPECT_FALSE(sheet.isVisible());
    ExpectUnchanged();
}

TEST_F(UneditedFieldsTest, ProfileViewAppliedAsShown)
{
    Frame().RunCommand(32779);
    auto* view = qobject_cast<CViewProfile*>(Frame().CurrentView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Edit(1005)->text(), m_before.name);
    ASSERT_TRUE(view->Apply());
    ExpectUnchanged();

    // What is typed is stored, also when a dialog was confirmed between typing and applying.
    view->Edit(1005)->setText(QStringLiteral("Anna"));
    view->Edit(1008)->setText(QStringLiteral("140"));
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    Frame().RunCommand(CommandId::kMealsPattern);
    ASSERT_TRUE(view->Apply());
    EXPECT_EQ(Stored().name, QStringLiteral("Anna"));
    EXPECT_NEAR(Stored().targetWeight, Units::ShownToKg(140, false), 1e-9);
    EXPECT_EQ(Stored().startWeight, m_before.startWeight);
}
