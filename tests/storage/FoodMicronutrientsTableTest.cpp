/*
 * Checks CFoodMicronutrientsTable, which keeps a food's known micronutrient amounts as one record
 * keyed by the food's id. The tests use TestStore's Store() and Reopen(), so saved amounts are
 * read back after the store is opened again. They cover round trips, the record and backup-line
 * layout, copying and removing, a file made before the table's database existed, and a database
 * made inside a batch that is abandoned.
 */
#include "storage/CFoodMicronutrientsTable.h"
#include "storage/CFoodTable.h"
#include "support/TestStore.h"

namespace {

class FoodMicronutrientsTableTest : public TestStore
{
};

// Holds a zero, a very small amount and the last nutrient, so a round trip must keep zero apart
// from unknown and lose no precision.
MicronutrientValues Some()
{
    MicronutrientValues v;
    v[Micronutrient::Calcium] = 120.5;
    v[Micronutrient::Iron] = 0.0; // known to be none: not unknown
    v[Micronutrient::VitaminD] = 1e-7;
    v[Micronutrient::Water] = 87.25;
    return v;
}

} // namespace

TEST_F(FoodMicronutrientsTableTest, AmountsComeBackAndUnknownStaysUnknown)
{
    const struct
    {
        const char* name;
        MicronutrientValues values;
        quint32 records; // after the save
    } cases[] = {
        {"some known, zero among them", Some(), 1},
        {"every one known",
         [] {
             MicronutrientValues v;
             // i * 1.5 gives each nutrient its own amount, 0 for the first, so a stored zero is
             // tested here too.
             for (int i = 0; i < kMicronutrientCount; ++i)
                 v.amounts[i] = i * 1.5;
             return v;
         }(),
         1},
        {"the last one alone",
         [] {
             MicronutrientValues v;
             v[Micronutrient::Water] = 3;
             return v;
         }(),
         1},
        {"none known", MicronutrientValues(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CFoodMicronutrientsTable table(Store());
            // Clears the records of earlier cases so Count reflects this case alone.
            ASSERT_TRUE(table.RemoveAll());
            ASSERT_TRUE(table.Save(7, Some())); // replaced by the case's
            ASSERT_TRUE(table.Save(7, c.values));
            // Saving values with none known removes the record rather than storing an empty one,
            // hence 0 for the last case.
            EXPECT_EQ(table.Count(), c.records);
        }
        // The amounts are then read from the reopened store, not from the table object that saved
        // them.
        Reopen();
        CFoodMicronutrientsTable table(Store());
        EXPECT_EQ(table.Load(7), c.values);
        // A food never saved loads as empty, not as an error.
        EXPECT_TRUE(table.Load(8).IsEmpty());
    }
}

TEST_F(FoodMicronutrientsTableTest, ARecordHoldsTheKnownAmountsItsBackupLineEveryOneAndFoodsKeepTheirOwn)
{
    CFoodMicronutrientsTable table(Store());
    MicronutrientValues other;
    other[Micronutrient::Caffeine] = 40;
    ASSERT_TRUE(table.Save(3, Some()));
    ASSERT_TRUE(table.Save(4, other));
    // Eight bytes for each known amount: Some() knows four, other knows one.
    const qsizetype amountBytes[] = {4 * 8, 1 * 8}; // of Some() and other
    int n = 0;
    // n indexes amountBytes, so this relies on food 3's record coming first.
    for (RecordOid o = table.First(); o; o = table.Next(), ++n) {
        const std::vector<PropVal> stored = CurrentProps(table);
        // Three properties per record, the third being the blob of known amounts.
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[2].ToBlob().size(), amountBytes[n]);
        // The line holds every amount, and reads back as the record it came from.
        const std::vector<PropVal> line = table.BackupLine(stored);
        // The line has the same fixed count for both records, whatever number of amounts each
        // knows.
        EXPECT_EQ(line.size(), static_cast<size_t>(CFoodMicronutrientsTable::kLinePropertyCount));
        EXPECT_EQ(table.StoredRecord(line), stored);
    }
    EXPECT_EQ(n, 2);
    // Food 9 gets food 3's amounts before 3 is removed, so 9 keeps them.
    ASSERT_TRUE(table.Copy(3, 9));
    ASSERT_TRUE(table.Remove(3));
    EXPECT_TRUE(table.Load(3).IsEmpty());
    EXPECT_EQ(table.Load(4), other);
    EXPECT_EQ(table.Load(9), Some());
    ASSERT_TRUE(table.Copy(5, 4)); // a food without amounts: the copy has none either
    EXPECT_TRUE(table.Load(4).IsEmpty());
    // Only food 9 still has a record: 3 was removed and copying the empty food 5 onto 4 removed
    // 4's.
    EXPECT_EQ(table.Count(), 1u);
}

TEST_F(FoodMicronutrientsTableTest, AFileMadeBeforeTheTableOpensWithEveryAmountUnknown)
{
    {
        CFoodTable foods(Store());
        // Gives the file a food while the micronutrient database is still never made.
        ASSERT_NE(foods.NewRecord(12), 0u);
    }
    DbHandle h;
    // Opening it by name fails, so the database does not exist yet.
    ASSERT_FALSE(Store().OpenDb(h, QString::fromLatin1(CFoodMicronutrientsTable::kName), 0));
    Reopen();
    CFoodMicronutrientsTable table(Store());
    CFoodMicronutrientsTable another(Store());
    EXPECT_TRUE(table.Load(12).IsEmpty());
    EXPECT_EQ(table.Count(), 0u);
    // Removing from an absent database succeeds.
    ASSERT_TRUE(table.Remove(12));
    ASSERT_TRUE(table.RemoveAll());
    // Reading and removing nothing wrote nothing.
    EXPECT_FALSE(Store().OpenDb(h, QString::fromLatin1(CFoodMicronutrientsTable::kName), 0));
    EXPECT_FALSE(Store().HasFailed());
    // The first save makes the database.
    ASSERT_TRUE(table.Save(12, Some()));
    // Making the new database leaves the food table's record alone.
    EXPECT_EQ(CFoodTable(Store()).Count(), 1u);
    // A table opened before the database was made sees it.
    EXPECT_EQ(another.Load(12), Some());
}

TEST_F(FoodMicronutrientsTableTest, TheDatabaseMadeInABatchThatRollsBackIsMadeAgain)
{
    {
        // The table is closed before the store is opened again.
        CFoodMicronutrientsTable table(Store());
        {
            RecordStore::Batch batch(Store());
            ASSERT_TRUE(table.Save(12, Some()));
            // Abandoning rolls back the database's creation along with the save.
            batch.Abandon();
        }
        EXPECT_TRUE(table.Load(12).IsEmpty());
        // The next save must make the database again, and after the reopen its amounts are still
        // there.
        ASSERT_TRUE(table.Save(12, Some()));
    }
    Reopen();
    EXPECT_EQ(CFoodMicronutrientsTable(Store()).Load(12), Some());
}

TEST_F(FoodMicronutrientsTableTest, AddAllWritesTheKnownAmountsOfTheFoodsNamedAndMakesTheDatabase)
{
    QHash<quint32, MicronutrientValues> amounts;
    amounts.insert(5, Some());
    amounts.insert(6, MicronutrientValues()); // none known: no record
    MicronutrientValues water;
    water[Micronutrient::Water] = 60;
    amounts.insert(7, water);
    amounts.insert(8, Some()); // not named
    {
        CFoodMicronutrientsTable table(Store());
        {
            // The database made in a batch that rolls back is gone; the next call makes it again.
            RecordStore::Batch batch(Store());
            // AddAll writes only the ids it is given, in any order.
            ASSERT_TRUE(table.AddAll({7, 5}, amounts));
            batch.Abandon();
        }
        EXPECT_EQ(table.Count(), 0u);
        // Of the ids named, 6 has nothing known and 9 has no entry in amounts; neither gets a
        // record and neither fails the call.
        ASSERT_TRUE(table.AddAll({7, 6, 5, 9}, amounts));
    }
    Reopen();
    CFoodMicronutrientsTable read(Store());
    // Two records, for foods 5 and 7; food 8 was never named.
    EXPECT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.Load(5), Some());
    EXPECT_EQ(read.Load(7), water);
    EXPECT_TRUE(read.Load(6).IsEmpty());
    EXPECT_TRUE(read.Load(8).IsEmpty());
    EXPECT_TRUE(read.Load(9).IsEmpty());
}
