/*
 * Checks NutrientImport, which loads a nutrient CSV into the fixture's food store. Each test
 * writes a file with Write (or installs the default database) and runs ImportNutrientFile or
 * ImportDefaultDatabase. It then checks the returned Result counters, the texts captured by
 * RecordingMessageBox, and what the store holds afterwards. Foods are read back through
 * FoodRecords with Load, folders through FoodTree, and servings through CMeasuresTable. Line
 * builds data rows in kHeader's layout, so tests vary only the id, folders, name, energy,
 * reference weight and servings.
 */
#include "fooddb/NutrientImport.h"
#include "fooddb/FoodRecords.h"
#include "fooddb/FoodTree.h"
#include "platform/AppEnvironment.h"
#include "platform/DataFolders.h"
#include "storage/CMeasuresTable.h"
#include "storage/CSubFoodTable.h"
#include "storage/CTreeTable.h"
#include "support/RecordingMessageBox.h"
#include "support/TestStore.h"

#include <QDir>
#include <QFile>

namespace {

// A file line: id, folders, name, 12 values, reference weight, then serving pairs.
QByteArray Line(const char* id, const char* first, const char* second, const char* name, double energy,
                double reference, const QList<QPair<QByteArray, double>>& servings = {})
{
    // After the name come twelve values: energy, then the fixed text for protein through sodium,
    // where sodium is 400. Next is the reference weight in grams that these values are given for.
    QByteArray l = QByteArray(id) + ',' + first + ',' + second + ',' + name + ',' +
                   QByteArray::number(energy) + ",10,2,1,0.5,0.5,20,5,0,30,3,400," +
                   QByteArray::number(reference);
    // Always writes ten serving pairs. Unused slots become an empty name with weight 0, so every
    // line has kHeader's 37 columns.
    for (int s = 0; s < 10; ++s) {
        // Servings past the tenth are dropped without notice.
        if (s < servings.size())
            l += ',' + servings[s].first + ',' + QByteArray::number(servings[s].second);
        else
            l += ",,0";
    }
    // Each line ends in '\n', so rows can be concatenated directly into a file body.
    return l + '\n';
}

// 37 columns: 4 for id, folders and name, 12 nutrient values, the reference weight, and 10
// name/weight serving pairs.
const QByteArray kHeader =
    "id,group,subgroup,name,kcal,protein,fat,sat,mono,poly,carb,sugar,alcohol,chol,fiber,"
    "sodium,ref,s1,w1,s2,w2,s3,w3,s4,w4,s5,w5,s6,w6,s7,w7,s8,w8,s9,w9,s10,w10\n";

// Fixture built on TestStore, which provides Store() and the temporary directory m_dir.
class NutrientImportTest : public TestStore
{
protected:
    // Always the same file name, opened with Truncate, so each call replaces the previous file.
    // Tests can therefore re-import a new body at the same path.
    QString Write(const QByteArray& body)
    {
        const QString path = m_dir.filePath(QStringLiteral("import.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kHeader + body);
        return path;
    }

    // The result of LoadFood is ignored. A food missing from the store comes back with id 0, which
    // the tests use to check that a line was skipped.
    FoodData Load(quint32 id)
    {
        CFoodTable foods(Store());
        CSubFoodTable parts(Store());
        FoodData f;
        FoodRecords(foods, parts).LoadFood(id, &f);
        return f;
    }

    // Passed as the message box so the tests can compare the exact texts shown. Tests that pass
    // nullptr do not check messages.
    RecordingMessageBox m_box;
};

} // namespace

// Six rows: Apple and Carrot are valid. The others lack a name, have reference weight 0, have id
// 0, or are cut short after the name. Only the two valid rows become foods; the other four are
// counted as skipped.
TEST_F(NutrientImportTest, FoodsFoldersAndServings)
{
    // The serving field is CSV-quoted: the comma stays inside the name, and the doubled quote
    // becomes one, giving the stored name `1 medium, 3"`.
    const QString path =
        Write(Line("11", "Fruits", "Fresh", "Apple", 52, 100, {{"\"1 medium, 3\"\"\"", 182}}) +
              Line("12", "Vegetables", "Fresh", "Carrot", 20, 50, {{"0", 5}, {"cup", 128}}) +
              Line("13", "Vegetables", "Fresh", "", 20, 50) +
              Line("14", "Vegetables", "Fresh", "No weight", 20, 0) +
              Line("0", "Vegetables", "Fresh", "No id", 20, 100) + "15,Vegetables,Cut,Short\n");
    NutrientImport import(Store(), &m_box, nullptr);
    const NutrientImport::Result r = import.ImportNutrientFile(path, false);
    EXPECT_EQ(r.foods, 2);
    EXPECT_EQ(r.skipped, 4); // the line without a name is counted with the others
    // Only the patience notice is shown; the skipped lines add no message of their own.
    EXPECT_EQ(m_box.Texts(),
              QStringList{QStringLiteral("Importing the Nutrient Database might take several minutes. "
                                         "Please be patient!")});

    FoodTree tree(Store());
    const qint64 fruitFresh = tree.FindSubFolder(QStringLiteral("Fruits"), QStringLiteral("Fresh"));
    const qint64 vegFresh = tree.FindSubFolder(QStringLiteral("Vegetables"), QStringLiteral("Fresh"));
    ASSERT_GT(fruitFresh, 0);
    ASSERT_GT(vegFresh, 0);
    EXPECT_NE(fruitFresh, vegFresh);
    // The "Cut" folder is never created, because its only row was skipped; FindSubFolder returns
    // -1 for a folder that does not exist.
    EXPECT_EQ(tree.FindSubFolder(QStringLiteral("Vegetables"), QStringLiteral("Cut")), -1);

    const FoodData apple = Load(11);
    EXPECT_EQ(apple.folderId, static_cast<quint32>(fruitFresh));
    EXPECT_EQ(apple.values[Nutrient::Energy], 52);
    CMeasuresTable measures(Store());
    EXPECT_EQ(measures.ServingName(apple.defaultServingId), QStringLiteral("1 medium, 3\""));
    EXPECT_EQ(measures.ServingWeight(apple.defaultServingId), 182);
    const FoodData carrot = Load(12);
    // Values are scaled from the reference weight to 100 g: 20 kcal × 100 / 50 = 40, and sodium
    // 400 becomes 800.
    EXPECT_EQ(carrot.values[Nutrient::Energy], 40); // 20 kcal in 50 g
    EXPECT_EQ(carrot.values[Nutrient::Sodium], 800);
    EXPECT_EQ(carrot.referenceWeight, 50);
    // The default serving is "cup", not the first pair, whose name is "0" and weight 5.
    EXPECT_EQ(measures.ServingName(carrot.defaultServingId), QStringLiteral("cup"));
    // Neither the row with weight 0 nor the row with id 0 leaves a food.
    EXPECT_EQ(Load(14).id, 0u);
    EXPECT_EQ(Load(0).id, 0u);
}

TEST_F(NutrientImportTest, ReimportUpdatesFoodsInPlace)
{
    const QString path =
        Write(Line("11", "Fruits", "Fresh", "Apple", 52, 100, {{"medium", 182}, {"large", 223}}));
    NutrientImport import(Store(), nullptr, nullptr);
    import.ImportNutrientFile(path, false);
    // The food gets components in the meantime; a new import keeps them.
    FoodData apple = Load(11);
    // Gives food 11 one component and saves it, so the re-import below must keep a change the file
    // knows nothing about.
    CFoodTable foods(Store());
    CSubFoodTable parts(Store());
    FoodRecords records(foods, parts);
    apple.components = {{11, 0, 0, QString()}};
    records.SaveFood(apple);
    CFoodTable all(Store());
    // Counts taken before the re-import; an update must add no food record and no folder.
    const quint32 foodsBefore = all.Count();
    CTreeTable treeTable(Store());
    const quint32 foldersBefore = treeTable.Count();

    import.ImportNutrientFile(Write(Line("11", "Fruits", "Fresh", "\"Apple, red\"", 60, 100,
                                         {{ "small",
                                            150 }})),
                              false);
    // The same food count shows that food 11 was updated in place rather than added again.
    EXPECT_EQ(all.Count(), foodsBefore);
    EXPECT_EQ(treeTable.Count(), foldersBefore);
    CMeasuresTable measures(Store());
    int servings = 0;
    // Walks food 11's servings until the oid is 0. The old "medium" and "large" must be replaced
    // by the file's single "small", not added to.
    for (RecordOid o = measures.FirstOfFood(11); o; o = measures.NextOfFood(11))
        ++servings;
    EXPECT_EQ(servings, 1);
    all.FindId(11);
    all.Load();
    // The CSV quotes are removed from the stored name.
    EXPECT_EQ(all.Buffer().name, QStringLiteral("Apple, red"));
    // The component saved between the two imports is still there.
    EXPECT_EQ(all.Buffer().componentCount, 1u);
    EXPECT_EQ(measures.ServingName(all.Buffer().defaultServingId), QStringLiteral("small"));
}

TEST_F(NutrientImportTest, AnIdTwiceInOneFileIsOneFood)
{
    // Into an empty table: the second line updates the food the first one wrote.
    const QString path = Write(Line("11", "Fruits", "Fresh", "Apple", 52, 100, {{"medium", 182}}) +
                               Line("12", "Fruits", "Fresh", "Pear", 57, 100, {{"small", 148}}) +
                               Line("11", "Fruits", "Dried", "\"Apple, dried\"", 243, 100, {{"ring", 6}}));
    // Two distinct ids give 2 added; the repeated id 11 counts as 1 updated, not as a third food.
    const NutrientImport::Result r =
        NutrientImport(Store(), nullptr, nullptr).ImportNutrientFile(path, false);
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.updated, 1);
    CFoodTable foods(Store());
    EXPECT_EQ(foods.Count(), 2u);
    const FoodData apple = Load(11);
    EXPECT_EQ(apple.name, QStringLiteral("Apple, dried"));
    EXPECT_EQ(apple.folderId, static_cast<quint32>(FoodTree(Store()).FindSubFolder(QStringLiteral("Fruits"),
                                                                                   QStringLiteral("Dried"))));
    CMeasuresTable measures(Store());
    // Only 2 servings remain in all: Apple's "medium" was replaced by "ring" and Pear keeps
    // "small".
    EXPECT_EQ(measures.Count(), 2u);
    EXPECT_EQ(measures.ServingName(apple.defaultServingId), QStringLiteral("ring"));
    EXPECT_EQ(measures.ServingName(Load(12).defaultServingId), QStringLiteral("small"));
}

TEST_F(NutrientImportTest, TheDefaultDatabase)
{
    // Paths are resolved under the test's own home directory, so the real user folders are never
    // touched.
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    NutrientImport import(Store(), &m_box, nullptr);
    CFoodTable foods(Store());
    // A record is started but never saved; the count of 0 below is checked after the failed
    // import.
    foods.NewRecord(99);
    // Missing file: told, and the food table stays empty so the next opening tries again.
    NutrientImport::Result r = import.ImportDefaultDatabase(folders);
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(foods.Count(), 0u);
    EXPECT_EQ(m_box.Texts(), QStringList{QStringLiteral("Error opening the file %1 for reading.")
                                             .arg(folders.DefaultNutrientDatabasePath())});
    // Creates the folder the default path lies in, then copies a one-food file there.
    QDir().mkpath(m_dir.filePath(QStringLiteral("Documents/Vellamo")));
    QFile::copy(Write(Line("11", "Fruits", "Fresh", "Apple", 52, 100)),
                folders.DefaultNutrientDatabasePath());
    // A fresh recorder, so the check below sees only the second run's messages.
    m_box = RecordingMessageBox();
    r = import.ImportDefaultDatabase(folders);
    EXPECT_EQ(r.foods, 1);
    // When the file opens, the first message says that a default database will be imported.
    EXPECT_EQ(m_box.Texts().first(),
              QStringLiteral("There is no database installed. Default database will be imported."));
}

TEST_F(NutrientImportTest, TheShippedDatabaseImportsWhole)
{
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    // Puts the shipped database at the default path under the test home.
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    NutrientImport import(Store(), nullptr, nullptr);
    const NutrientImport::Result r = import.ImportDefaultDatabase(folders);
    // None of the shipped rows may be skipped.
    EXPECT_EQ(r.skipped, 0);
    EXPECT_GT(r.foods, 7000);
    CFoodTable foods(Store());
    const FoodData squash = Load(11468);
    EXPECT_EQ(
        squash.name,
        QStringLiteral("Squash, summer, crookneck and straightneck, cooked, boiled, drained, without salt"));
    EXPECT_EQ(squash.values[Nutrient::Energy], 23);
    EXPECT_EQ(squash.referenceWeight, 100);
    CMeasuresTable measures(Store());
    EXPECT_EQ(measures.ServingName(squash.defaultServingId), QStringLiteral("1 cup, sliced"));
    EXPECT_EQ(measures.ServingWeight(squash.defaultServingId), 180);
    // The default serving is one portion as a person would log it.
    const std::pair<quint32, const char*> portions[] = {
        {9040, "1 medium (7\" to 7-7/8\" long)"},
        {9003, "1 medium (3\" dia)"},
        {1123, "1 large"},
        {1001, "1 pat (1\" sq, 1/3\" high)"},
        {1009, "1 slice (1 oz)"},
        {18069, "1 slice"},
        {1077, "1 cup"},
        {16098, "2 tbsp"},
        {4053, "1 tablespoon"},
        {12061, "1 oz (23 whole kernels)"},
        {2047, "1 tsp"},
        {14003, "1 can"},
        {15121, "3 oz"},
        {5064, "0.5 breast, bone and skin removed"},
        {20045, "1 cup"},
        {9206, "1 cup"},
        {13953, "100 g"},
    };
    // Each listed id must have exactly this default serving name.
    for (const auto& [id, serving] : portions)
        EXPECT_EQ(measures.ServingName(Load(id).defaultServingId), QString::fromLatin1(serving)) << id;
    // Everyday foods by name: berries, grapes and cherries by the cup, leafy greens a cup, cooked
    // legumes a cup, cheese an ounce or a slice, fish and shrimp three ounces, a cucumber, a melon or
    // a mango a cup of it; never one berry, leaf or shrimp; a food eaten by the piece keeps its piece.
    QHash<QString, quint32> ids;
    // Maps each food name to its id; QHash::insert keeps the last id for a name that occurs twice.
    foods.ForEachRecord([&ids](const FoodRecord& f) {
        ids.insert(f.name, f.id);
        return true;
    });
    const struct
    {
        const char* food;
        const char* serving;
        double grams;
    } everyday[] = {
        {"Strawberries, raw", "1 cup, halves", 152},
        {"Blueberries, raw", "1 cup", 148},
        {"Raspberries, raw", "1 cup", 123},
        {"Grapes, red or green (European type, such as Thompson seedless), raw", "1 cup", 151},
        {"Cherries, sweet, raw", "1 cup, with pits, yields", 138},
        {"Spinach, raw", "1 cup", 30},
        {"Lettuce, cos or romaine, raw", "1 cup shredded", 47},
        {"Kale, raw", "1 cup, chopped", 67},
        {"Cabbage, raw", "1 cup, chopped", 89},
        {"Cucumber, with peel, raw", "0.5 cup slices", 52},
        {"Melons, cantaloupe, raw", "1 cup, balls", 177},
        {"Watermelon, raw", "1 cup, balls", 154},
        {"Mangos, raw", "1 cup pieces", 165},
        {"Mushrooms, white, raw", "1 cup, pieces or slices", 70},
        {"Broccoli, raw", "1 cup chopped", 91},
        {"Cauliflower, raw", "1 cup chopped (1/2\" pieces)", 107},
        {"Pineapple, raw, all varieties", "1 cup, chunks", 165},
        {"Lentils, mature seeds, cooked, boiled, without salt", "1 cup", 198},
        {"Beans, kidney, all types, mature seeds, cooked, boiled, without salt", "1 cup", 177},
        {"Beans, pinto, mature seeds, cooked, boiled, without salt", "1 cup", 171},
        {"Cheese, mozzarella, whole milk", "1 oz", 28.35},
        {"Cheese, feta", "1 oz", 28.35},
        {"Cheese, cheddar", "1 slice (1 oz)", 28},
        {"Cheese, parmesan, grated", "1 tbsp", 5},
        {"Crustaceans, shrimp, mixed species, cooked, moist heat", "3 oz", 85},
        {"Fish, salmon, Atlantic, farmed, cooked, dry heat", "3 oz", 85},
        {"Fish, cod, Atlantic, cooked, dry heat", "3 oz", 85},
        {"Carrots, raw", "1 medium", 61},
        {"Tomatoes, red, ripe, raw, year round average", "1 medium whole (2-3/5\" dia)", 123},
        {"Onions, raw", "1 medium (2-1/2\" dia)", 110},
        {"Oranges, raw, all commercial varieties", "1 fruit (2-5/8\" dia)", 131},
        {"Dates, medjool", "1 date, pitted", 24},
        {"Raisins, seedless", "1 small box (1.5 oz)", 43},
        {"Pork, cured, bacon, cooked, pan-fried", "1 slice cooked", 7.9},
        {"Crackers, saltines (includes oyster, soda, soup)", "1 cracker, round large", 10},
        {"Rice, white, long-grain, regular, cooked", "1 cup", 158},
    };
    for (const auto& e : everyday) {
        const QString name = QString::fromLatin1(e.food);
        ASSERT_TRUE(ids.contains(name)) << e.food;
        const quint32 serving = Load(ids.value(name)).defaultServingId;
        EXPECT_EQ(measures.ServingName(serving), QString::fromLatin1(e.serving)) << e.food;
        // Compared as doubles because some weights are fractional, such as 28.35 and 7.9.
        EXPECT_DOUBLE_EQ(measures.ServingWeight(serving), e.grams) << e.food;
    }
    FoodTree tree(Store());
    EXPECT_EQ(
        tree.FindSubFolder(QStringLiteral("Vegetables and Vegetable Products"), QStringLiteral("Squash")),
        static_cast<qint64>(squash.folderId));
    // Installing again keeps a file the user may have changed.
    QFile f(folders.DefaultNutrientDatabasePath());
    // Truncate replaces the installed file entirely with the user's content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("mine\n");
    f.close();
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine\n"));
}

TEST_F(NutrientImportTest, ANewFoodThatStoredComponentsWouldMakeHoldItselfIsRefused)
{
    // Food 5 holds 6, which is not there; rows are left for ids the file brings as new foods
    // (restored without their foods): 6 would hold 5, closing a cycle; 9 would hold 5, no cycle.
    CFoodTable foods(Store());
    // Food 5 "Stew" exists before the import. Foods 6 and 9 do not, though component rows refer to
    // them.
    ASSERT_TRUE(foods.NewRecord(5));
    foods.Buffer().name = QStringLiteral("Stew");
    ASSERT_TRUE(foods.Save());
    CSubFoodTable rows(Store());
    for (const auto& [composite, component] :
         std::vector<std::pair<quint32, quint32>>{{5, 6}, {6, 5}, {9, 5}}) {
        // Each row names a composite and one of its components. NewRecord returns 0 on failure.
        rows.Buffer() = {composite, component, 50, QString(), 1};
        ASSERT_NE(rows.NewRecord(), 0u);
    }
    NutrientImport import(Store(), &m_box, nullptr);
    const NutrientImport::Result r = import.ImportNutrientFile(
        Write(Line("5", "Meals", "Mixed", "Stew", 100, 100) + Line("6", "Meals", "Mixed", "Pie", 200, 100) +
              Line("9", "Meals", "Mixed", "Soup", 300, 100)),
        false);
    EXPECT_EQ(r.updated, 1); // a food already there is updated as before, whatever its rows
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(r.foods, 2);
    // Refusing Pie does not stop the other foods from being stored.
    EXPECT_TRUE(r.stored);
    EXPECT_TRUE(m_box.Texts().contains(
        QStringLiteral("Line 3: food 6 \"Pie\" is not imported: the components stored for it would make it "
                       "contain itself (food 6 holds food 5, food 5 holds food 6).")))
        << m_box.Texts().join(QLatin1Char('\n')).toStdString();
    // Pie is not stored at all, so Load finds nothing.
    EXPECT_EQ(Load(6).id, 0u);
    // Stew holds 6, which is not there: nothing, its weight still counting. Soup holds Stew.
    EXPECT_EQ(Load(5).values[Nutrient::Energy], 0);
    // Soup becomes composite through its stored row holding Stew, and its energy is 0 rather than
    // the 300 the file gives.
    EXPECT_TRUE(Load(9).IsComposite());
    EXPECT_EQ(Load(9).values[Nutrient::Energy], 0);
}
