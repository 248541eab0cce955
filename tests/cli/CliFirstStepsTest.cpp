#include "platform/DataFolders.h"
#include "support/CliFixture.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

// vellamo-cli on a data folder of the test's own, with the fixture's clock.
class CliFirstStepsTest : public CliTest
{
protected:
    Result CliIn(const QString& home, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("VELLAMO_HOME"), home);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A data file whose food table is empty, as a profile made before any food was looked at.
    static void MakeEmptyStore(const QString& home)
    {
        ASSERT_TRUE(RecordStore::Open(DataFolders::ForHome(home).StorePath(), nullptr, nullptr));
    }

    static quint32 FoodCount(const QString& home)
    {
        auto store = RecordStore::Open(DataFolders::ForHome(home).StorePath(), nullptr, nullptr);
        return store ? CFoodTable(*store).Count() : 0;
    }

    QTemporaryDir m_other;
};

TEST_F(CliFirstStepsTest, AFreshDataFolderSearchesTheDefaultDatabaseAndMakesNothing)
{
    const Result r = CliIn(m_other.path(), Words("food search banana"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 1, 1),
              QStringLiteral("Bananas, raw"))
        << r.out.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("importing the default nutrient database")))
        << r.err.toStdString();
    EXPECT_TRUE(QDir(m_other.path()).isEmpty()) << "a look makes no folder or file";
}

TEST_F(CliFirstStepsTest, AnEmptyFoodTableIsFilledOnceByTheVerbsThatNeedFoods)
{
    MakeEmptyStore(m_other.path());
    const QString home = m_other.path();
    ASSERT_EQ(CliIn(home, Words("profile new Anna")).code, 0);
    EXPECT_EQ(FoodCount(home), 0u) << "only verbs that need foods import them";
    Result r = CliIn(home, Words("meal add --date 2026-12-09 --food 9040 --time 10:00"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_GT(FoodCount(home), 7000u);
    r = CliIn(home, Words("food show 9040"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Name:\tBananas, raw\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << "imported once: " << r.err.toStdString();
    EXPECT_TRUE(CliIn(home, Words("entry list")).out.contains(QStringLiteral("\tBananas, raw\t")));
}

TEST_F(CliFirstStepsTest, AQuickMealOnAnEmptyFoodTableLeavesRoomForTheDefaultDatabase)
{
    MakeEmptyStore(m_other.path());
    const QString home = m_other.path();
    ASSERT_EQ(CliIn(home, Words("profile new Anna")).code, 0);
    ASSERT_EQ(CliIn(home, Words("meal quick --kcal 300")).code, 0);
    const Result r = CliIn(home, Words("food search banana"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("9040\tBananas, raw\t"))) << r.out.toStdString();
}

TEST_F(CliFirstStepsTest, AFailedImportOfTheDefaultDatabaseIsToldAndKeepsNothing)
{
    const struct
    {
        const char* name;
        std::function<void(const QString& csv)> spoil;
        const char* message;
    } cases[] = {
        {"a folder where the file should be", [](const QString& csv) { ASSERT_TRUE(QDir().mkpath(csv)); },
         "cannot be read"},
        {"a file that ends in a field too long to read",
         [](const QString& csv) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(csv).absolutePath()));
             QFile f(csv);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(
                 "id,group,subgroup,name,energy_kcal,protein_g,fat_g,saturates_g,monounsaturates_g,"
                 "polyunsaturates_g,carbohydrate_g,sugar_g,alcohol_g,cholesterol_mg,fiber_g,sodium_mg,"
                 "reference_weight_g,serving_1,serving_1_g,serving_2,serving_2_g,serving_3,serving_3_g,"
                 "serving_4,serving_4_g,serving_5,serving_5_g,serving_6,serving_6_g,serving_7,serving_7_g,"
                 "serving_8,serving_8_g,serving_9,serving_9_g,serving_10,serving_10_g\n"
                 "9040,Fruits,Bananas,\"Bananas, raw\",89,1.09,0.33,0.112,0.032,0.073,22.84,12.23,0,0,2.6,"
                 "1,100,1 medium,118,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
             f.write(QByteArray(2 * 1024 * 1024, 'x'));
         },
         "stopped"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        const QString path = DataFolders::ForHome(home.path()).DefaultNutrientDatabasePath();
        MakeEmptyStore(home.path());
        ASSERT_EQ(CliIn(home.path(), Words("profile new Anna")).code, 0);
        QFile::remove(path);
        c.spoil(path);
        for (const char* verb :
             {"food search banana", "food show 9040", "meal add --date 2026-12-09 --food 9040"}) {
            const Result r = CliIn(home.path(), Words(verb));
            EXPECT_EQ(r.code, 1) << c.name << ", " << verb;
            EXPECT_TRUE(r.out.isEmpty()) << c.name << ", " << verb << ": " << r.out.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message)))
                << c.name << ", " << verb << ": " << r.err.toStdString();
            EXPECT_EQ(FoodCount(home.path()), 0u) << c.name << ", " << verb;
        }
        EXPECT_TRUE(CliIn(home.path(), Words("entry list")).out.isEmpty()) << c.name;
    }
}

} // namespace
