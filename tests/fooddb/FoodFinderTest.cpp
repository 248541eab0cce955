#include "fooddb/FoodFinder.h"
#include "app/BackupRestore.h"
#include "fooddb/FoodSynonyms.h"
#include "fooddb/NutrientImport.h"
#include "platform/AppEnvironment.h"
#include "storage/CFoodTable.h"
#include "storage/CMeasuresTable.h"
#include "support/TestStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class FoodFinderTest : public TestStore
{
protected:
    void Add(quint32 id, const char* name, int servings = 0)
    {
        CFoodTable foods(Store());
        foods.NewRecord(id);
        foods.Buffer().name = QString::fromUtf8(name);
        foods.Save();
        CMeasuresTable measures(Store());
        for (int i = 0; i < servings; ++i) {
            measures.NewRecord(id);
            measures.Buffer().description = QStringLiteral("portion %1").arg(i);
            measures.Buffer().weight = 10;
            measures.Save();
        }
    }

    static QStringList Names(const std::vector<FoodFinder::Match>& matches)
    {
        QStringList names;
        for (const FoodFinder::Match& m : matches)
            names << m.name;
        return names;
    }
};

} // namespace

TEST_F(FoodFinderTest, WordStartsMatchAndTheEverydayFoodComesFirst)
{
    Add(1, "Eggplant, raw", 5);
    Add(2, "Eggnog", 5);
    Add(3, "Egg, whole, raw, fresh", 1);
    Add(4, "Candies, milk chocolate", 9);
    Add(5, "Milk, whole, 3.25% milkfat");
    Add(6, "Buttermilk, fluid");
    Add(7, "Crème fraîche");
    Add(8, "Apples, raw, with skin");
    Add(9, "Cereals, KELLOGG'S, Apple Jacks", 9);
    Add(10, "Strawberries, raw");
    Add(11, "Bananas, raw");
    Add(12, "Bananas, dehydrated, or banana powder");
    Add(13, "Orange juice drink", 4);
    Add(14, "Orange juice, raw");
    Add(15, "Rice bran, crude", 4);
    Add(16, "Rice, white, cooked", 1);
    Add(17, "Rice, brown, cooked", 1);
    Add(18, "Cheese, cheddar");
    Add(19, "Crackers, TLC Country Cheddar", 5);
    Add(20, "Peaches, raw", 1);
    Add(21, "Peaches, canned", 4);
    const struct
    {
        const char* typed;
        std::set<quint32> recent;
        QStringList expected;
    } cases[] = {
        // A whole word (or its plural) before a word that only starts with the letters typed.
        {"egg", {}, {"Egg, whole, raw, fresh", "Eggnog", "Eggplant, raw"}},
        // The typed word as the name's first word before the same word further in.
        {"milk", {}, {"Milk, whole, 3.25% milkfat", "Candies, milk chocolate"}},
        // Case and accents aside; the start of a word, never its middle ("raw" is not "stRAWberries").
        {"CREME", {}, {"Crème fraîche"}},
        {"raw egg", {}, {"Egg, whole, raw, fresh", "Eggplant, raw"}},
        // Generic before brand.
        {"apple", {}, {"Apples, raw, with skin", "Cereals, KELLOGG'S, Apple Jacks"}},
        // The typed words as the whole first part; then more serving sizes; then fewer words.
        {"peach", {}, {"Peaches, canned", "Peaches, raw"}},
        {"banana", {}, {"Bananas, raw", "Bananas, dehydrated, or banana powder"}},
        {"orange juice", {}, {"Orange juice, raw", "Orange juice drink"}},
        {"rice", {}, {"Rice, brown, cooked", "Rice, white, cooked", "Rice bran, crude"}},
        {"cheddar", {}, {"Cheese, cheddar", "Crackers, TLC Country Cheddar"}},
        // A food used lately first.
        {"egg", {1}, {"Eggplant, raw", "Egg, whole, raw, fresh", "Eggnog"}},
        {"", {}, {}},
        {"zzz", {}, {}},
    };
    const FoodFinder finder(Store());
    for (const auto& c : cases)
        EXPECT_EQ(Names(finder.Find(QString::fromUtf8(c.typed), c.recent)), c.expected) << c.typed;
    EXPECT_EQ(finder.Find(QStringLiteral("r"), {}, 2).size(), 2u) << "at most the limit";
}

TEST_F(FoodFinderTest, TheFormAPersonEatsBeforeRawDryAndInfantForms)
{
    Add(1, "Rice, brown, raw", 3);
    Add(2, "Rice, brown, cooked", 1);
    Add(3, "Snacks, rice cakes, brown rice", 5);
    Add(4, "Milk, dry, whole", 4);
    Add(5, "Milk, whole", 1);
    Add(6, "Infant formula, milk-based", 9);
    Add(7, "Spaghetti, cooked, with added salt", 2);
    Add(8, "Spaghetti, cooked, without added salt", 1);
    Add(9, "Spaghetti, dry", 3);
    Add(10, "Bacon, meatless", 2);
    Add(11, "Pork, cured, bacon, cooked", 1);
    Add(12, "Ricecakes", 9);
    const FoodForms forms = FoodForms::Parse("rank,form,name\n"
                                             "2,uncooked,\"Rice, brown, raw\"\n"
                                             "2,intermediate,\"Milk, dry, whole\"\n"
                                             "3,infant,\"Infant formula, milk-based\"\n"
                                             "1,with additions,\"Spaghetti, cooked, with added salt\"\n"
                                             "2,intermediate,\"Spaghetti, dry\"\n"
                                             "1,substitute,\"Bacon, meatless\"\n");
    const FoodSynonyms none;
    const FoodFinder finder(Store(), none, forms);
    const struct
    {
        const char* typed;
        std::set<quint32> recent;
        QStringList expected;
    } cases[] = {
        // Cooked before raw, though the raw has more serving sizes; a whole word before a start
        // whatever the form.
        {"rice",
         {},
         {"Rice, brown, cooked", "Rice, brown, raw", "Snacks, rice cakes, brown rice", "Ricecakes"}},
        // The typed words as parts of the name, then the form, then the head of the name.
        {"brown rice", {}, {"Rice, brown, cooked", "Snacks, rice cakes, brown rice", "Rice, brown, raw"}},
        // Ready to drink before dry; infant foods last.
        {"milk", {}, {"Milk, whole", "Milk, dry, whole", "Infant formula, milk-based"}},
        // Plain before with additions, though it has more words; dry last.
        {"spaghetti",
         {},
         {"Spaghetti, cooked, without added salt", "Spaghetti, cooked, with added salt", "Spaghetti, dry"}},
        {"bacon", {}, {"Pork, cured, bacon, cooked", "Bacon, meatless"}},
        // A food used lately comes first whatever its form.
        {"rice brown", {1}, {"Rice, brown, raw", "Rice, brown, cooked", "Snacks, rice cakes, brown rice"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(finder.Find(QString::fromUtf8(c.typed), c.recent)), c.expected) << c.typed;
    // Without the list, the raw rice's serving sizes put it first, as before.
    const FoodForms noForms;
    EXPECT_EQ(Names(FoodFinder(Store(), none, noForms).Find(QStringLiteral("rice"), {})).first(),
              QStringLiteral("Rice, brown, raw"));
}

TEST_F(FoodFinderTest, ReadAgainTheFinderFollowsImportsDeletesAndRestores)
{
    Add(1, "Apples, raw");
    Add(2, "Pears, raw");
    FoodFinder finder(Store());
    ASSERT_EQ(Names(finder.Find(QStringLiteral("pear"), {})), QStringList{"Pears, raw"});
    // An import that updates a food in place renames it.
    const QString file = m_dir.filePath(QStringLiteral("import.csv"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("h\n2,Fruit,Fresh,\"Pears, asian, raw\",42,0,0,0,0,0,10,7,0,0,3,0,100"
            ",,0,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    f.close();
    ASSERT_TRUE(NutrientImport(Store(), nullptr, nullptr).ImportNutrientFile(file, false).stored);
    CFoodTable foods(Store());
    ASSERT_TRUE(foods.FindId(1));
    foods.DeleteCurrent();
    finder.Reload();
    EXPECT_EQ(Names(finder.Find(QStringLiteral("pear asian"), {})), QStringList{"Pears, asian, raw"});
    EXPECT_TRUE(finder.Find(QStringLiteral("apple"), {}).empty());

    // A restore of the nutrient database brings back the names of the backup.
    const QString folder = m_dir.filePath(QStringLiteral("Documents"));
    QDir().mkpath(folder);
    BackupRestore backup(Store(), m_clock, folder, nullptr, nullptr);
    ASSERT_TRUE(backup.BackupAll());
    ASSERT_TRUE(foods.FindId(2));
    foods.Buffer().name = QStringLiteral("Quinces, raw");
    foods.Save();
    finder.Reload();
    ASSERT_EQ(Names(finder.Find(QStringLiteral("quince"), {})), QStringList{"Quinces, raw"});
    ASSERT_TRUE(backup.RestoreNutrientDatabase());
    finder.Reload();
    EXPECT_TRUE(finder.Find(QStringLiteral("quince"), {}).empty());
    EXPECT_EQ(Names(finder.Find(QStringLiteral("pear"), {})), QStringList{"Pears, asian, raw"});
}

TEST_F(FoodFinderTest, EverydaySearchesOfTheShippedDatabase)
{
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    NutrientImport(Store(), nullptr, nullptr).ImportDefaultDatabase(folders);
    const FoodFinder finder(Store());
    // What a person types, and how the plain everyday food's name begins (a pattern).
    const std::pair<const char*, const char*> cases[] = {
        {"banana", "Bananas, raw"},
        {"apple", "Apples, raw"},
        {"tomato", "Tomatoes, red, ripe, raw"},
        {"potato", "Potato"},
        {"milk", "Milk, whole"},
        {"egg", "Egg, whole"},
        {"bread", "Bread, white"},
        {"rice", "Rice, white"},
        {"butter", "Butter, salted"},
        {"olive oil", "Oil, olive"},
        {"cheddar", "Cheese, cheddar"},
        {"chicken", "Chicken, broilers or fryers"},
        {"tuna", "Fish, tuna"},
        {"orange juice", "Orange juice, raw"},
        {"coffee", "Coffee, brewed"},
        {"oats", "Cereals, oats, .*(cooked|prepared)"},
        {"chocolate", "Chocolate, dark"},
        {"peanut butter", "Peanut butter"},
        // Everyday names for the data's words.
        {"ketchup", "Catsup"},
        {"hot dog", "OSCAR MAYER, Wieners"},
        {"courgette", "Squash, summer, zucchini"},
        {"prawns", "Crustaceans, shrimp"},
        {"coke", "Carbonated beverage, cola"},
        {"aubergine", "Eggplant"},
        {"yam", "Yam"},
        {"spam", "HORMEL SPAM"},
        {"rib eye", "Beef, rib eye"},
        // Typos and plurals.
        {"brocoli", "Broccoli"},
        {"bannana", "Bananas"},
        {"cofee", "Coffee"},
        {"avacado", "Avocados"},
        {"yoghurt", "Yogurt"},
        {"eggs", "Egg, whole"},
        {"tomatoes", "Tomatoes"},
        {"cherries", "Cherries"},
        // The form a person eats before raw, dry and concentrated ones.
        {"brown rice", "Rice, brown, .*cooked"},
        {"white rice", "Rice, white, .*cooked"},
        {"bacon", "Pork, cured, bacon, cooked"},
        {"salmon", "(Fish, salmon, .*cooked|Salmon, .*canned)"},
        {"chicken breast", "Chicken, broilers or fryers, breast, meat only, cooked"},
        {"spaghetti", "Spaghetti, .*cooked"},
        {"lentils", "Lentils, mature seeds, cooked"},
        {"oatmeal", "Cereals, oats, .*(cooked|prepared)"},
        {"black beans", "Beans, black, mature seeds, cooked"},
        {"ground beef", "Beef, ground"},
        {"orange juice", "Orange juice, raw"},
        {"tomato soup", "Soup, tomato, canned, prepared"},
        // Brands, two words and typos in two words.
        {"cheerios", "Cereals ready-to-eat, GENERAL MILLS, CHEERIOS"},
        {"big mac", "McDONALD'S, BIG MAC"},
        {"sweet potato", "Sweet potato, cooked"},
        {"plain yogurt", "Yogurt, plain"},
        {"chiken brest", "Chicken, broilers or fryers, breast, meat only, cooked"},
        // While typing: the unfinished word's start stands for its word.
        {"chicken br", "Chicken, broilers or fryers, breast, meat only, cooked"},
        {"almonds", "Nuts, almonds"},
        {"peanut buter", "Peanut butter"},
    };
    for (const auto& [typed, everyday] : cases) {
        const std::vector<FoodFinder::Match> found = finder.Find(QString::fromLatin1(typed), {}, 3);
        QStringList names;
        for (const FoodFinder::Match& m : found)
            names << m.name;
        const QRegularExpression pattern(QStringLiteral("^") + QString::fromLatin1(everyday));
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [&](const QString& n) { return pattern.match(n).hasMatch(); }))
            << typed << ": " << names.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(FoodFinderTest, TyposAndPluralsFindTheFoodAfterTheExactMatches)
{
    Add(1, "Broccoli, raw");
    Add(2, "Bananas, raw");
    Add(3, "Coffee, brewed");
    Add(4, "Avocados, raw");
    Add(5, "Yogurt, plain");
    Add(6, "Peas, green");
    Add(7, "Jams and preserves");
    Add(8, "Egg, whole, raw, fresh");
    Add(9, "Pie, berry");
    Add(10, "Berries, mixed");
    Add(11, "Tomato soup");
    Add(12, "Tomatoes, red, ripe");
    Add(13, "Grape leaves");
    Add(14, "Spinach leaf");
    Add(15, "Cherry pie");
    Add(16, "Cherries, sour");
    Add(17, "Chocolate, dark");
    Add(18, "Pears, raw");
    Add(19, "Oil, olive");
    const struct
    {
        const char* typed;
        std::set<quint32> recent;
        QStringList expected;
    } cases[] = {
        // One edit from 4 to 7 letters: insertion, deletion, substitution, transposition.
        {"brocoli", {}, {"Broccoli, raw"}},
        {"bannana", {}, {"Bananas, raw"}},
        {"cofee", {}, {"Coffee, brewed"}},
        {"avacado", {}, {"Avocados, raw"}},
        {"yoghurt", {}, {"Yogurt, plain"}},
        {"cofefe", {}, {"Coffee, brewed"}},
        {"peaz", {}, {"Pears, raw", "Peas, green"}}, // "pear", the singular of "pears"
        {"OLVIE oil", {}, {"Oil, olive"}},
        {"spinahc", {}, {"Spinach leaf"}},
        // Two edits only from 8 letters.
        {"brcoli", {}, {}},
        {"paez", {}, {}},
        {"spniahc", {}, {}},
        {"avcaodo", {}, {}},
        {"brocolli", {}, {"Broccoli, raw"}},
        {"chocalte", {}, {"Chocolate, dark"}},
        {"chocolaet dark", {}, {"Chocolate, dark"}},
        {"yoghurts", {}, {"Yogurt, plain"}},
        {"hcocoalte", {}, {"Chocolate, dark"}},
        // Never three.
        {"hcoclaote", {}, {}},
        {"chcoaltee", {}, {}},
        // Words of up to 3 letters never by edits.
        {"tea", {}, {}},
        {"ham", {}, {}},
        {"jam", {}, {"Jams and preserves"}},
        // Singular and plural both ways, as whole words.
        {"eggs", {}, {"Egg, whole, raw, fresh"}},
        {"berries", {}, {"Berries, mixed", "Pie, berry"}},
        {"berry", {}, {"Berries, mixed", "Pie, berry"}},
        {"tomatoes", {}, {"Tomatoes, red, ripe", "Tomato soup"}},
        {"tomato", {}, {"Tomatoes, red, ripe", "Tomato soup"}},
        {"leaves", {}, {"Grape leaves", "Spinach leaf"}},
        {"leaf", {}, {"Grape leaves", "Spinach leaf"}},
        {"cherries", {}, {"Cherries, sour", "Cherry pie", "Berries, mixed"}}, // two edits at 8 letters
        // A typo's match after every exact one, even after a food used lately.
        {"peas", {}, {"Peas, green", "Pears, raw"}},
        {"peas", {18}, {"Peas, green", "Pears, raw"}},
        {"pears", {}, {"Pears, raw", "Peas, green"}},
    };
    // Without everyday names, so that "yoghurt" is found by its typo alone.
    const FoodSynonyms none;
    const FoodFinder finder(Store(), none);
    for (const auto& c : cases)
        EXPECT_EQ(Names(finder.Find(QString::fromUtf8(c.typed), c.recent)), c.expected) << c.typed;
}

// An everyday name finds the foods of the data's words, after the foods named as typed.
TEST_F(FoodFinderTest, EverydayNamesFindTheDatasWordsAfterTheFoodsNamedAsTyped)
{
    Add(1, "Catsup");
    Add(2, "Yam, raw");
    Add(3, "Sweet potato, raw", 3);
    Add(4, "Sweet potato, cooked", 3);
    Add(5, "Frankfurter, beef");
    Add(6, "Dog food, dry");
    Add(7, "Cookies, oatmeal", 5);
    Add(8, "Oats, cooked", 1);
    Add(9, "Crisps, apple", 5);
    Add(10, "Potato chips, salted", 1);
    // "=>": the data's words rank among the foods named as typed, here by the head of the name.
    const FoodSynonyms names =
        FoodSynonyms::Parse(QStringLiteral("ketchup = catsup\nyam = sweet potato\nhot dog = "
                                           "frankfurter\noatmeal => oats\ncrisps = potato chips\n"));
    const FoodFinder finder(Store(), names);
    const std::pair<const char*, QStringList> cases[] = {
        {"ketchup", {"Catsup"}},
        {"yam", {"Yam, raw", "Sweet potato, cooked", "Sweet potato, raw"}},
        {"hot dog", {"Frankfurter, beef"}},
        {"dog", {"Dog food, dry"}},
        {"oatmeal", {"Oats, cooked", "Cookies, oatmeal"}},
        {"crisps", {"Crisps, apple", "Potato chips, salted"}},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(Names(finder.Find(QString::fromLatin1(typed), {})), expected) << typed;
}
