// A day with tens of thousands of entries (copies of whole days onto one date) is backed up and
// restored whole, with work that grows with the records: a walk that seeks each record among
// those of the same day again would run for minutes, past the suite's time limit.
#include "app/BackupRestore.h"
#include "storage/CMealTable.h"
#include "support/RecordingMessageBox.h"
#include "support/TestStore.h"

#include <QDir>

TEST(LargeBackupTest, AHundredThousandEntriesOnOneDayComeBackWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FixedClock clock(LocalDateTime{2026, 12, 9, 12, 0, 0, 0});
    auto store = RecordStore::Open(dir.filePath(QStringLiteral("Vellamo.db")), nullptr, nullptr);
    ASSERT_TRUE(store);
    constexpr quint32 kEntries = 100000;
    {
        CMealTable meals(*store);
        RecordStore::Batch batch(*store);
        for (quint32 i = 1; i <= kEntries; ++i) {
            EntryRecord& e = meals.Buffer();
            e = EntryRecord();
            e.id = i;
            e.dayId = 1;
            e.foodId = 1001 + i % 400;
            e.weight = i % 997;
            ASSERT_NE(meals.Insert(), 0u);
        }
        ASSERT_TRUE(batch.Commit());
    }
    RecordingMessageBox box;
    BackupRestore backup(*store, clock, dir.path(), &box, nullptr);
    ASSERT_TRUE(backup.BackupAll());
    {
        CMealTable meals(*store);
        ASSERT_TRUE(meals.FindId(77));
        ASSERT_TRUE(meals.DeleteCurrent());
    }
    ASSERT_TRUE(backup.RestoreAll()) << box.Texts().join(QLatin1Char('\n')).toStdString();
    CMealTable meals(*store);
    EXPECT_EQ(meals.Count(), kEntries);
    double grams = 0;
    meals.ForEachOfDay(1, [&](const EntryRecord& e) {
        grams += e.weight;
        return true;
    });
    double expected = 0;
    for (quint32 i = 1; i <= kEntries; ++i)
        expected += i % 997;
    EXPECT_EQ(grams, expected);
}
