/*
 * Tests parsing of synonym lines ("everyday = data words"), the alternatives built from typed
 * words, and the shipped synonym list against the shipped database. Parse keeps only lines with
 * words on both sides that differ, makes the words lower case without accents or commas, and marks
 * a "=>" line AsTyped. Two-word names come before one-word names, each group in file order.
 * Alternatives puts the data words in place of each whole everyday name found among the typed
 * words, and gives an AsTyped entry only when AsTyped is asked for.
 */
#include "fooddb/FoodSynonyms.h"
#include "fooddb/FoodFinder.h"
#include "fooddb/NutrientImport.h"
#include "platform/AppEnvironment.h"
#include "storage/CFoodTable.h"
#include "support/TestStore.h"

#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

TEST(FoodSynonyms, ALineNamesAnEverydayNameAndTheDatasWords)
{
    const FoodSynonyms list = FoodSynonyms::Parse(QStringLiteral("# a comment = not a name\n"
                                                                 "\n"
                                                                 "Ketchup = catsup\n"
                                                                 "  hot dog =  Frankfurter \n"
                                                                 "no equals sign\n"
                                                                 "= nothing on the left\n"
                                                                 "nothing on the right =\n"
                                                                 "same = Same\n"
                                                                 "Crème fraîche = cream, sour\n"
                                                                 "oatmeal => oats\n"));
    // Of the ten lines only four are kept: the comment, the blank line, the line with no sign, the
    // lines with an empty side and "same = Same" are dropped.
    ASSERT_EQ(list.Entries().size(), 4u);
    // The longer names first.
    EXPECT_EQ(list.Entries()[0].everyday, (QStringList{"hot", "dog"}));
    EXPECT_EQ(list.Entries()[0].data, (QStringList{"frankfurter"}));
    EXPECT_EQ(list.Entries()[1].everyday, (QStringList{"creme", "fraiche"}));
    EXPECT_EQ(list.Entries()[1].data, (QStringList{"cream", "sour"}));
    EXPECT_EQ(list.Entries()[2].everyday, (QStringList{"ketchup"}));
    EXPECT_EQ(list.Entries()[2].placed, FoodSynonyms::Placed::AfterTyped);
    EXPECT_EQ(list.Entries()[3].everyday, (QStringList{"oatmeal"}));
    EXPECT_EQ(list.Entries()[3].data, (QStringList{"oats"}));
    EXPECT_EQ(list.Entries()[3].placed, FoodSynonyms::Placed::AsTyped);
    // With no Placed argument the "=>" entry gives no alternative.
    EXPECT_EQ(list.Alternatives({"oatmeal"}), std::vector<QStringList>{});
    EXPECT_EQ(list.Alternatives({"oatmeal"}, FoodSynonyms::Placed::AsTyped),
              std::vector<QStringList>{{"oats"}});
}

TEST(FoodSynonyms, TheTypedWordsWithEachEverydayNamePutInTheDatasWords)
{
    const FoodSynonyms list =
        FoodSynonyms::Parse(QStringLiteral("ketchup = catsup\nhot dog = frankfurter\ndog = canine\n"
                                           "yoghurt = yogurt\nchips = french fries\n"));
    const struct
    {
        const char* typed;
        std::vector<QStringList> alternatives;
    } cases[] = {
        {"ketchup", {{"catsup"}}},
        {"Yoghurt, low fat", {{"yogurt", "low", "fat"}}},
        {"beef hot dog", {{"beef", "frankfurter"}, {"beef", "hot", "canine"}}},
        {"fish and chips", {{"fish", "and", "french", "fries"}}},
        {"ketch", {}},    // a word begun is not the name
        {"ketchups", {}}, // nor a longer word
        {"tea", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.Alternatives(FoodFinder::Words(QString::fromUtf8(c.typed))), c.alternatives)
            << c.typed;
}

// The shipped list: at least 150 everyday names, and the words each stands for find foods of the
// shipped database.
class ShippedSynonymsTest : public TestStore
{
};

// Installs the shipped database into the test home and imports it. Every everyday name must appear
// only once, and at least one food name must hold all of its data words as whole words, so each
// synonym can find something.
TEST_F(ShippedSynonymsTest, EveryEverydayNameFindsFoodsOfTheShippedDatabase)
{
    const FoodSynonyms& shipped = FoodSynonyms::Shipped();
    EXPECT_GE(shipped.Entries().size(), 150u);
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    NutrientImport(Store(), nullptr, nullptr).ImportDefaultDatabase(folders);
    // The words of every food's name, exactly.
    std::vector<QSet<QString>> names;
    CFoodTable foods(Store());
    foods.ForEachRecord([&](const FoodRecord& food) {
        const QStringList words = FoodFinder::Words(food.name);
        names.emplace_back(words.begin(), words.end());
        return true;
    });
    // The count shows the whole shipped database was imported, not just part of it.
    ASSERT_GT(names.size(), 7000u);
    QStringList everyday;
    for (const FoodSynonyms::Entry& entry : shipped.Entries()) {
        const QString name = entry.everyday.join(QLatin1Char(' '));
        EXPECT_FALSE(everyday.contains(name)) << name.toStdString() << " twice";
        everyday << name;
        const bool found = std::any_of(names.begin(), names.end(), [&](const QSet<QString>& words) {
            return std::all_of(entry.data.begin(), entry.data.end(),
                               [&](const QString& w) { return words.contains(w); });
        });
        EXPECT_TRUE(found) << name.toStdString() << " = " << entry.data.join(QLatin1Char(' ')).toStdString()
                           << ": no food has these words";
    }
}
