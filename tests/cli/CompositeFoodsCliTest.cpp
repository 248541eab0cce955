// Composite foods as a restored or older data file may hold them, seen through the commands.
#include "fooddb/FoodRecords.h"
#include "storage/CSubFoodTable.h"
#include "support/CliFixture.h"

#include <QRegularExpression>

namespace {

// Test fixture that writes composite foods straight into the record store, bypassing the commands,
// and then reads them back through the CLI.
class CompositeCliTest : public CliTest
{
protected:
    // Writes foods as the file holds them: `stored` is the energy kept in the food's own record.
    void WriteFoods(const std::function<void(FoodRecords&)>& write)
    {
        // The store, both tables and FoodRecords live only for this call, so the file is committed
        // and released before any Cli call opens it.
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        ASSERT_TRUE(store);
        CFoodTable foods(*store);
        CSubFoodTable parts(*store);
        FoodRecords records(foods, parts);
        // All saves go into one batch, so twenty thousand foods are committed at once; a failed
        // Commit fails the test through the ASSERT.
        RecordStore::Batch batch(*store);
        write(records);
        ASSERT_TRUE(batch.Commit());
    }

    // Each id in `parts` becomes one component of `weight` grams, and the reference weight is the
    // sum of those weights: 64 parts of 1 g give 64 g.
    static void Save(FoodRecords& records, quint32 id, const QString& name, const std::vector<quint32>& parts,
                     double weight, double stored = 0)
    {
        FoodData f;
        f.id = id;
        f.name = name;
        // Sets the energy kept in the food's own record, which the tests expect the commands to
        // recompute from the components rather than print.
        f.values[Nutrient::Energy] = stored;
        for (quint32 p : parts) {
            f.components.push_back({p, weight, 1, QString()});
            f.referenceWeight += weight;
        }
        // Being inside a helper, a failed ASSERT here returns only from Save, and the rest of the
        // write callback still runs.
        ASSERT_TRUE(records.SaveFood(f));
    }

    // The first number after `label` in the text.
    static QString After(const QString& text, const QString& label)
    {
        // The label is escaped so that characters such as ':' or a tab match literally. "Cals:
        // 500" with label "Cals:" gives "500", and no match gives an empty string.
        const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s*([0-9.]+)"));
        return re.match(text).captured(1);
    }
};

} // namespace

TEST_F(CompositeCliTest, ManyPathsAndDeepRecipesAreAddedAndFound)
{
    // Food 7 is 250 kcal. Seven foods of 64 components of the one below, and a chain 20,000 deep.
    WriteFoods([](FoodRecords& records) {
        // Each layer holds 64 copies of the one below, so following every path from Layer 7 down
        // would visit 64^7 leaves.
        Save(records, 100001, QStringLiteral("Layer 1"), std::vector<quint32>(64, 7), 1);
        for (quint32 k = 2; k <= 7; ++k)
            Save(records, 100000 + k, QStringLiteral("Layer %1").arg(k),
                 std::vector<quint32>(64, 100000 + k - 1), 1);
        // Each link of the chain is 100 g of the previous food, so Deep 20000 is still 100 g of
        // food 7.
        Save(records, 200001, QStringLiteral("Deep 1"), {7}, 100);
        for (quint32 k = 2; k <= 20000; ++k)
            Save(records, 200000 + k, QStringLiteral("Deep %1").arg(k), {200000 + k - 1}, 100);
    });
    // A profile must exist before a meal can be added.
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    for (const char* food : {"100007", "220000"}) {
        const Result r = Cli({QStringLiteral("meal"), QStringLiteral("add"), QStringLiteral("--date"),
                              QStringLiteral("2026-12-09"), QStringLiteral("--food"),
                              QString::fromLatin1(food), QStringLiteral("--grams"), QStringLiteral("100")});
        EXPECT_EQ(r.code, 0) << food << ": " << r.err.toStdString();
    }
    Result r = Cli(Words("food search Layer 7"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // 64 g at 250 kcal per 100 g gives 64 × 2.5 = 160 kcal, and the kcal per 100 g stays 250
    // through every layer.
    EXPECT_EQ(r.out, QStringLiteral("id\tname\tserving\tgrams\tkcal\tkcal_100g\n100007\tLayer 7\tReference "
                                    "weight\t64.0\t160\t250.0\n"));
    r = Cli(Words("food search Deep 20000"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("id\tname\tserving\tgrams\tkcal\tkcal_100g\n220000\tDeep "
                                    "20000\tReference weight\t100.0\t250\t250.0\n"));
    r = Cli(Words("day show --date 2026-12-09"));
    // 100 g of each food at 250 kcal per 100 g gives 250 + 250 = 500.
    EXPECT_EQ(After(r.out, QStringLiteral("Cals:")), QStringLiteral("500")) << r.out.toStdString();
}

TEST_F(CompositeCliTest, AFoodThatHoldsItselfHasOneEnergyEverywhere)
{
    // Foods left by an older version: one holding itself, two holding each other, each with half
    // food 7 (250 kcal). A part that leads back to the food counts as nothing, its weight still
    // counts: 125 kcal each, whatever the stored energy (999) or the food read first.
    WriteFoods([](FoodRecords& records) {
        // Self part 50 g plus food 7 50 g gives a 100 g reference weight. Only the 50 g of food 7
        // counts, so 125 kcal over 100 g gives 125 per 100 g.
        Save(records, 100001, QStringLiteral("Loop"), {100001, 7}, 50, 999);
        Save(records, 100002, QStringLiteral("Pair A"), {100003, 7}, 50, 999);
        Save(records, 100003, QStringLiteral("Pair B"), {100002, 7}, 50, 999);
    });
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 100001 --grams 100")).code, 0);
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 100002 --grams 100")).code, 0);

    // All three foods are shown, including Pair B, which no meal uses, so the value must not
    // depend on which food of the pair is read first.
    for (const char* id : {"100001", "100002", "100003"}) {
        const Result food = Cli({QStringLiteral("food"), QStringLiteral("show"), QString::fromLatin1(id)});
        EXPECT_EQ(After(food.out, QStringLiteral("Energy (kcal per 100 g):")), QStringLiteral("125.00"))
            << food.out.toStdString();
    }
    const Result search = Cli(Words("food search Pair"));
    EXPECT_EQ(search.out, QStringLiteral("id\tname\tserving\tgrams\tkcal\tkcal_100g\n"
                                         "100002\tPair A\tReference weight\t100.0\t125\t125.0\n"
                                         "100003\tPair B\tReference weight\t100.0\t125\t125.0\n"));
    const Result day = Cli(Words("day show --date 2026-12-09"));
    // 100 g Loop plus 100 g Pair A gives 125 + 125 = 250.
    EXPECT_EQ(After(day.out, QStringLiteral("Cals:")), QStringLiteral("250")) << day.out.toStdString();
    // The tab after the name keeps "Pair A" from matching inside a longer label.
    for (const char* name : {"Loop", "Pair A"}) {
        EXPECT_EQ(After(day.out, QString::fromLatin1(name) + QLatin1Char('\t')), QStringLiteral("125.0"))
            << name << '\n'
            << day.out.toStdString();
    }
    const Result report = Cli(Words("report --from 2026-12-09 --to 2026-12-09 --type 1"));
    EXPECT_EQ(After(report.out, QStringLiteral("Calories (kcal)\t")), QStringLiteral("250.0"))
        << report.out.toStdString();
    const Result sources = Cli(Words("report --from 2026-12-09 --to 2026-12-09 --sources energy"));
    EXPECT_EQ(After(sources.out, QStringLiteral("Pair A\t")), QStringLiteral("125.0"))
        << sources.out.toStdString();
}
