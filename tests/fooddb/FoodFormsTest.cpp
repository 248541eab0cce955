/*
 * Checks that the forms list parser keeps only well-formed lines with ranks 1 to 3, matching names
 * exactly. It also checks that every name in the shipped list belongs to a food of the shipped
 * database once that database is imported.
 */
#include "fooddb/FoodForms.h"
#include "fooddb/NutrientImport.h"
#include "platform/AppEnvironment.h"
#include "storage/CFoodTable.h"
#include "support/TestStore.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(FoodForms, ALineGivesARankAndAName)
{
    // Only the first three lines after the header are kept. A quoted name may hold commas and
    // doubled quotes and may end in \r\n. Ranks 0 and 4, a rank that is not a number, an empty
    // name and a line with only a rank are dropped.
    const FoodForms forms = FoodForms::Parse("rank,form,name\n"
                                             "2,uncooked,\"Rice, brown, long-grain, raw\"\n"
                                             "1,with additions,Butter with salt\n"
                                             "3,infant,\"Babyfood, \"\"plain\"\", strained\"\r\n"
                                             "0,usual,Apples\n"
                                             "4,beyond,Pears\n"
                                             "x,unknown,Plums\n"
                                             "2,no name,\n"
                                             "2\n");
    const std::pair<const char*, int> cases[] = {
        {"Rice, brown, long-grain, raw", 2},
        {"Butter with salt", 1},
        {"Babyfood, \"plain\", strained", 3},
        {"Rice, brown, long-grain", 0}, // names are whole
        {"rice, brown, long-grain, raw", 0},
        {"Apples", 0},
        {"Pears", 0},
        {"Plums", 0},
    };
    // A name that is not kept, or is not written exactly as listed, ranks 0.
    for (const auto& [name, rank] : cases)
        EXPECT_EQ(forms.Rank(QString::fromLatin1(name)), rank) << name;
    EXPECT_EQ(forms.Size(), 3);
}

class ShippedFormsTest : public TestStore
{
};

// Every food the shipped list names is a food of the shipped database, read as the import reads it.
TEST_F(ShippedFormsTest, EveryListedFoodIsInTheShippedDatabase)
{
    const FoodForms& shipped = FoodForms::Shipped();
    EXPECT_GT(shipped.Size(), 1000);
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    NutrientImport(Store(), nullptr, nullptr).ImportDefaultDatabase(folders);
    // A set, so a name shared by several foods counts once; the sizes match only when each listed
    // name is found among the imported foods.
    QSet<QString> listed;
    CFoodTable foods(Store());
    foods.ForEachRecord([&](const FoodRecord& food) {
        if (shipped.Rank(food.name) > 0)
            listed.insert(food.name);
        return true;
    });
    EXPECT_EQ(listed.size(), shipped.Size());
}
