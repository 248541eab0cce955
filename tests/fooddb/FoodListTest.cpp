/*
 * Tests the food list, which puts a folder's foods into rows by name, picks each food's picture
 * from its fat share and component count, and adds each row's default serving and energy. It also
 * tests the name search that walks folders and tells why it found nothing. SetUp fills the store
 * with three folders and six foods. FoodSearch gets each folder's rows through a callback that
 * asks FoodList, so the tests can count the lists it asks for and hide foods with a filter. The
 * serving test compares every row with the FoodLabel of the same food, so the list and the label
 * must agree.
 */
#include "fooddb/FoodList.h"
#include "fooddb/FoodLabel.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/FoodTree.h"
#include "profile/NumberFormat.h"
#include "storage/CMeasuresTable.h"
#include "storage/CSubFoodTable.h"
#include "support/TestStore.h"

namespace {

class FoodListTest : public TestStore
{
protected:
    // The folder ids in the comment below assume CreateFolder numbers new folders 1, 2, 3 in the
    // order made, with 0 as the root. That puts food 1 at the root, foods 2, 3 and 6 in Juices and
    // foods 4 and 5 in Fruit, and the row and search orders expected later depend on this layout.
    void SetUp() override
    {
        TestStore::SetUp();
        FoodTree tree(Store());
        // Drinks (1) > Juices (2); Fruit (3).
        tree.CreateFolder(0, QStringLiteral("Drinks"));
        tree.CreateFolder(1, QStringLiteral("Juices"));
        tree.CreateFolder(0, QStringLiteral("Fruit"));
        AddFood(1, 0, "Juicy pears");
        AddFood(2, 2, "Orange juice");
        AddFood(3, 2, "Apple Juice, canned");
        AddFood(4, 3, "apple");
        AddFood(5, 3, "Banana");
        AddFood(6, 2, "apple juice, fresh");
    }

    // Every food gets 50 kcal. The componentCount is only the number stored on the record and no
    // component rows are written for it.
    void AddFood(quint32 id, quint32 folder, const char* name, double protein = 1, double fat = 0,
                 quint32 components = 0)
    {
        CFoodTable foods(Store());
        foods.NewRecord(id);
        foods.Buffer().folderId = folder;
        foods.Buffer().name = QString::fromLatin1(name);
        foods.Buffer().values[Nutrient::Energy] = 50;
        foods.Buffer().values[Nutrient::Protein] = protein;
        foods.Buffer().values[Nutrient::Fat] = fat;
        foods.Buffer().componentCount = components;
        foods.Save();
    }

    // Keeps the row order, so comparing the lists also checks the sort.
    static QStringList Names(const std::vector<FoodListRow>& rows)
    {
        QStringList names;
        for (const FoodListRow& r : rows)
            names << r.name;
        return names;
    }
};

} // namespace

TEST_F(FoodListTest, PicturesByCompositeAndFatShare)
{
    // Fat share = 38 f / (17 p + 38 f): 51 g fat with 266 g protein is exactly 30 %.
    struct Case
    {
        double protein;
        double fat;
        quint32 components;
        FoodPicture picture;
    };
    // 50.98 g of fat gives 38 × 50.98 / (4522 + 1937.24) ≈ 29.99 %, just under the limit, so a fat
    // picture starts at 30 % inclusive. With no protein and no fat the share has no denominator
    // and the plain Food picture is expected.
    const Case cases[] = {
        {266, 51, 0, FoodPicture::FatFood},
        {266, 50.98, 0, FoodPicture::Food},
        {266, 51, 2, FoodPicture::FatComposite},
        {266, 50.98, 2, FoodPicture::Composite},
        {0, 0, 0, FoodPicture::Food},
    };
    for (const Case& c : cases) {
        FoodRecord food;
        food.values[Nutrient::Energy] = 100;
        food.values[Nutrient::Protein] = c.protein;
        food.values[Nutrient::Fat] = c.fat;
        food.componentCount = c.components;
        EXPECT_EQ(FoodList::Picture(food), c.picture) << c.fat << " " << c.components;
    }
}

// Within a folder the rows sort by name without regard to letter case: a case-sensitive order
// would put "Orange juice" before "apple juice, fresh". Drinks (1) holds only the Juices folder,
// so it gives no rows.
TEST_F(FoodListTest, RowsOfAFolderByNameWithTheFilter)
{
    FoodList list(Store());
    EXPECT_EQ(Names(list.Rows(2)),
              (QStringList{"Apple Juice, canned", "apple juice, fresh", "Orange juice"}));
    EXPECT_EQ(Names(list.Rows(0)), QStringList{"Juicy pears"});
    EXPECT_TRUE(list.Rows(1).empty());
    // startsWith is case-sensitive, so only "apple" is hidden in Fruit and "Banana" stays. The row
    // keeps the food's id.
    const auto notApple = [](const FoodRecord& f) { return !f.name.startsWith(QLatin1String("apple")); };
    EXPECT_EQ(Names(list.Rows(3, notApple)), QStringList{"Banana"});
    EXPECT_EQ(list.Rows(3, notApple).front().id, 5u);
}

TEST_F(FoodListTest, SearchGoesDepthFirstAndEnds)
{
    FoodList list(Store());
    int listsMade = 0;
    // Counts every list the search asks for, so the test can check that lists are made only as the
    // search needs them.
    const auto rowsOf = [&](quint32 folder) {
        ++listsMade;
        return list.Rows(folder);
    };
    // Blanks and letter case do not matter; "Juicy pears" lacks "apple".
    FoodSearch search(Store(), {QStringLiteral(" apple "), QStringLiteral(" JUICE "), QString()}, rowsOf);
    auto m = search.Next();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->folderId, 2u);
    // The row is the food's index in the list rowsOf gave for that folder, so a match tells where
    // to select it as well as which food it is.
    EXPECT_EQ(m->row, 0);
    EXPECT_EQ(m->foodId, 3u);
    m = search.Next();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->row, 1);
    EXPECT_EQ(m->foodId, 6u);
    EXPECT_FALSE(search.Next()); // Fruit holds "apple" alone: the end
    // Once the end is reached, later calls keep returning nothing and do not start over.
    EXPECT_FALSE(search.Next());
    EXPECT_EQ(listsMade, 3); // only the Juices folder's list was made

    // Empty terms find every food in turn: Root, Drinks, Juices, Fruit.
    FoodSearch all(Store(), {}, rowsOf);
    std::vector<quint32> found;
    while (auto next = all.Next())
        found.push_back(next->foodId);
    // Within each folder the foods come in row order: Juices gives 3, 6, 2 by name, and Fruit
    // gives 4 ("apple") before 5 ("Banana").
    EXPECT_EQ(found, (std::vector<quint32>{1, 3, 6, 2, 4, 5}));
}

// A search that finds nothing tells why: no name holds the terms, or the filter hid every food
// whose name does; one that found a food tells neither.
TEST_F(FoodListTest, ASearchThatFindsNothingTellsWhetherTheFilterHidThem)
{
    FoodList list(Store());
    // contains() is case-sensitive, but "pple" is in all three apple names, so the filter hides
    // foods 3, 4 and 6.
    const auto notApple = [](const FoodRecord& f) { return !f.name.contains(QLatin1String("pple")); };
    struct Case
    {
        std::array<QString, 3> terms;
        bool filter;
        bool found;
        QString told; // when nothing was found
    };
    // The message uses the trimmed terms joined by one space, with the empty term left out, so "
    // juice " and an empty middle term give "apple juice". FilteredOut is chosen only when some
    // name matches but every such food was hidden. With "xyz" no name matches, so the answer is
    // NoMatch whether or not there is a filter.
    const Case cases[] = {
        {{QStringLiteral("apple"), QString(), QStringLiteral(" juice ")},
         true,
         false,
         FoodSearch::FilteredOut(QStringLiteral("apple juice"))},
        {{QStringLiteral("apple"), QStringLiteral("xyz"), QString()},
         true,
         false,
         FoodSearch::NoMatch(QStringLiteral("apple xyz"))},
        {{QStringLiteral("apple"), QStringLiteral("xyz"), QString()},
         false,
         false,
         FoodSearch::NoMatch(QStringLiteral("apple xyz"))},
        {{QStringLiteral("juice"), QString(), QString()}, true, true, QString()},
    };
    for (const Case& c : cases) {
        FoodSearch search(Store(), c.terms, [&](quint32 folder) {
            return c.filter ? list.Rows(folder, notApple) : list.Rows(folder);
        });
        // Runs the search to its end, so that Found and NothingFound describe the finished search.
        while (search.Next()) {
        }
        // Only labels failures, so a broken case can be told apart from the others.
        const QString terms = c.terms[0] + QLatin1Char('|') + c.terms[1] + QLatin1Char('|') + c.terms[2];
        EXPECT_EQ(search.Found(), c.found) << terms.toStdString();
        if (!c.found) {
            EXPECT_EQ(search.NothingFound(), c.told) << terms.toStdString();
        }
    }
}

// Each row's default serving and its energy, as the food's label shows them: a serving size of 0 g
// or none at all gives the reference weight; a composite has the energy of its components, even
// where its own stored values are out of date.
TEST_F(FoodListTest, RowsGetTheDefaultServingAndItsEnergyAsTheLabelHasThem)
{
    // No folder 50 is created. Rows picks foods by their folderId alone.
    constexpr quint32 kFolder = 50;
    // A serving id of 0 means the food has no default serving.
    const auto add = [this](quint32 id, const char* name, double kcal, double reference, quint32 serving) {
        CFoodTable foods(Store());
        foods.NewRecord(id);
        foods.Buffer().folderId = kFolder;
        foods.Buffer().name = QString::fromLatin1(name);
        foods.Buffer().values[Nutrient::Energy] = kcal;
        foods.Buffer().referenceWeight = reference;
        foods.Buffer().defaultServingId = serving;
        foods.Save();
    };
    const auto size = [this](quint32 food, const char* name, double grams) {
        CMeasuresTable sizes(Store());
        // NewRecord(food) ties the new serving size to that food and returns its id, which add
        // stores as the default.
        const quint32 id = sizes.NewRecord(food);
        sizes.Buffer().description = QString::fromLatin1(name);
        sizes.Buffer().weight = grams;
        sizes.Save();
        return id;
    };
    // Energy is stored per 100 g. Bananas: 89 kcal × 118 / 100 for the 118 g serving. Bread has no
    // serving, so it gets its 50 g reference: 200 × 0.5 = 100. Cream's 0 g serving falls back to
    // 100 g: 300. Dates point at serving 999, which does not exist, so they get 30 g: 100 × 0.3 =
    // 30.
    add(10, "Bananas, raw", 89, 100, size(10, "1 medium", 118));
    add(11, "Bread", 200, 50, 0);
    add(12, "Cream", 300, 100, size(12, "a drop", 0));
    add(13, "Dates", 100, 30, 999); // a serving size since deleted
    // Two bananas in a shake whose stored values were never brought up to date.
    add(14, "Eggnog with bananas", 0, 236, 0);
    {
        CFoodTable foods(Store());
        foods.FindId(14);
        foods.Load();
        // Only the count is changed on the saved record. The stored energy stays 0, so a correct
        // energy has to come from the component.
        foods.Buffer().componentCount = 1;
        foods.Save();
        CSubFoodTable components(Store());
        // Ties 236 g of bananas (food 10) to the eggnog, so its 236 g reference weight holds 89 ×
        // 2.36 kcal whatever the eggnog itself stores.
        components.Buffer() = {14, 10, 236, QString(), 0};
        components.NewRecord();
    }

    struct Expected
    {
        quint32 id;
        const char* serving;
        double kcal;
    };
    const Expected expected[] = {
        {10, "1 medium", 89 * 1.18},  {11, "Reference weight", 100},       {12, "Reference weight", 300},
        {13, "Reference weight", 30}, {14, "Reference weight", 89 * 2.36},
    };
    FoodList list(Store());
    std::vector<FoodListRow> rows = list.Rows(kFolder);
    // The rows are compared by index with expected[], which is in id order. This works because the
    // names were chosen to sort in the same order.
    ASSERT_EQ(rows.size(), std::size(expected));
    // serving and kcal are checked only after AddServings has filled them in on the rows.
    list.AddServings(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        const FoodListRow& row = rows[i];
        ASSERT_EQ(row.id, e.id);
        EXPECT_EQ(row.serving, QString::fromLatin1(e.serving)) << row.name.toStdString();
        EXPECT_NEAR(row.kcal, e.kcal, 1e-9) << row.name.toStdString();
        const FoodLabel label = FoodLabel::Of(Store(), row.id);
        EXPECT_EQ(label.Serving(), row.serving) << row.name.toStdString();
        // The label's first row must show the row's energy as FormatFixed writes it with these
        // arguments, followed by " kcal".
        EXPECT_EQ(label.Rows().front().value, FormatFixed(row.kcal, 6, 0) + QStringLiteral(" kcal"))
            << row.name.toStdString();
    }
}
