/*
 * Checks that BackupRestore writes every database to .bck files in a folder and reads them back
 * all or nothing, and that DataCheck repairs what a restore refuses. The fixture makes a Documents
 * folder in the test store's directory and builds a BackupRestore on it that reports through a
 * RecordingMessageBox. Fill stores one record of each kind, and Everything snapshots every record
 * of the seven databases, so a restore can be compared with the state before it. Tests change the
 * store or the files between BackupAll and RestoreAll or RestoreNutrientDatabase, then check the
 * stored records, the exact bytes, the file modes and the messages shown.
 */
#include "app/BackupRestore.h"
#include "app/BackupSet.h"
#include "app/DataCheck.h"
#include "diary/CFoodDBDoc.h"
#include "diary/QuickAdd.h"
#include "fooddb/FoodForm.h"
#include "fooddb/FoodTree.h"
#include "fooddb/NutrientImport.h"
#include "platform/AppEnvironment.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodMicronutrientsTable.h"
#include "storage/CFoodTable.h"
#include "storage/CMealTable.h"
#include "storage/CMeasuresTable.h"
#include "storage/CProfileTable.h"
#include "storage/CSubFoodTable.h"
#include "storage/CTreeTable.h"
#include "support/RecordingMessageBox.h"
#include "support/TestStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

class BackupRestoreTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        m_folder = m_dir.filePath(QStringLiteral("Documents"));
        // Backups need the folder to exist; the tests of a missing folder use another path.
        QDir().mkpath(m_folder);
        // Every message BackupRestore shows lands in m_box, where the tests read them in order.
        m_backup = std::make_unique<BackupRestore>(Store(), m_clock, m_folder, &m_box, nullptr);
    }

    void Fill()
    {
        CFoodTable foods(Store());
        foods.NewRecord(12);
        // A name with quotes, a comma and non-ASCII characters, so a backup has to quote and
        // encode it.
        foods.Buffer().name = QStringLiteral("Bread, \"rye\" \u00e4 \u20ac");
        foods.Buffer().values[Nutrient::Energy] = 259.1;
        foods.Save();
        CMeasuresTable m(Store());
        m.NewRecord(12);
        m.Buffer().description = QStringLiteral("slice");
        m.Buffer().weight = 250;
        m.Save();
        CProfileTable p(Store(), m_clock);
        p.NewRecord();
        p.Buffer().startDate = FileTime(0x8000000180000002ULL); // both halves with the top bit
        p.Save();
        CDiaryTable d(Store(), m_clock);
        d.NewRecord();
        d.Buffer().date = FileTime::FromDate(2026, 12, 9);
        d.Buffer().weight = 81.25;
        d.Save();
        CTreeTable t(Store());
        t.NewRecord(3);
        t.Buffer().name = QStringLiteral("Fruit");
        t.Save();
    }

    // Every record of every table, as stored.
    std::vector<std::vector<PropVal>> Everything()
    {
        std::vector<std::vector<PropVal>> all;
        // Tables are read in this fixed order, so two snapshots compare equal only if every table
        // holds the same records in the same index order.
        for (const char* name :
             {"ZELDiary", "ZELFood", "ZELMeal", "ZELMeasures", "ZELProfile", "ZELSubFood", "ZELTree"}) {
            DbHandle h;
            Store().OpenDb(h, QString::fromLatin1(name), 0);
            // Walks index 0 from its first record until GoNext returns no record.
            for (RecordOid o = Store().GoToIndex(h, 0, false); o; o = Store().GoNext(h)) {
                std::vector<PropVal> p;
                Store().ReadProps(h, &p);
                all.push_back(p);
            }
        }
        return all;
    }

    QString File(const char* name) const { return m_folder + QLatin1Char('/') + QString::fromLatin1(name); }

    QByteArray Bytes(const char* name) const
    {
        QFile f(File(name));
        // A file that cannot be opened reads as empty, just like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void Put(const char* name, const QByteArray& bytes)
    {
        QFile f(File(name));
        // Truncate replaces the whole file rather than overwriting its start.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QString m_folder;
    RecordingMessageBox m_box;
    std::unique_ptr<BackupRestore> m_backup;
};

} // namespace

TEST_F(BackupRestoreTest, EverythingComesBackAsItWas)
{
    Fill();
    const auto before = Everything();
    ASSERT_TRUE(m_backup->BackupAll());
    // BackupAll ends by showing this message, and Texts().last() reads the newest one.
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Backup is finished!"));
    EXPECT_EQ(Bytes("ZELMeasures.bck"), QByteArray("3,101,1,3,702,12,5,703,slice,6,704,250\n"));
    // The single profile record is written as 235 comma-separated fields.
    EXPECT_EQ(Bytes("ZELProfile.bck").count(',') + 1, 235);
    // Each half of the start date, with its top bit set, must be written as an unsigned number,
    // not a negative one.
    EXPECT_TRUE(Bytes("ZELProfile.bck").contains(",4,410,2147483649,2147483650,"));
    // A table without records still gets a file, left empty.
    EXPECT_TRUE(Bytes("ZELMeal.bck").isEmpty());
    // The components file is named ZELSubfood.bck, with a lower-case f.
    EXPECT_TRUE(QFile::exists(File("ZELSubfood.bck")));

    // Change everything, then restore.
    CFoodTable foods(Store());
    // The food table is opened before the restore and kept open, so the checks below can show that
    // it sees the restored data.
    foods.NewRecord(13);
    foods.FindId(12);
    foods.Buffer().name = QStringLiteral("changed");
    foods.Save();
    // Dropping the tree database checks that a restore recreates a table that is gone.
    CTreeTable(Store()).DropDatabase();
    ASSERT_TRUE(m_backup->RestoreAll());
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Restore is finished!"));
    EXPECT_EQ(Everything(), before);
    // The open table saw the restore without being opened again.
    ASSERT_NE(foods.FindId(12), 0u);
    foods.Load();
    EXPECT_EQ(foods.Buffer().name, QStringLiteral("Bread, \"rye\" \u00e4 \u20ac"));
    EXPECT_EQ(foods.Count(), 1u);
}

namespace {

MicronutrientValues SomeMicronutrients(double calcium)
{
    MicronutrientValues v;
    v[Micronutrient::Calcium] = calcium;
    v[Micronutrient::Iron] = 0; // known to be none
    // 0.125 is exact in binary, so the values compare equal after a round trip through text.
    v[Micronutrient::VitaminD] = 0.125;
    return v;
}

} // namespace

TEST_F(BackupRestoreTest, TheFoodsMicronutrientsComeBackWithTheirOwnFileAndTheSevenStayAsTheyWere)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    std::vector<QByteArray> seven;
    // A snapshot of the seven main files, which shows below that a backup with micronutrients
    // leaves them byte for byte the same.
    for (const char* f : BackupRestore::kFileNames)
        seven.push_back(Bytes(f));
    // With no micronutrients, their file is written empty.
    EXPECT_TRUE(Bytes(BackupRestore::kMicronutrientsFileName).isEmpty());

    CFoodMicronutrientsTable micronutrients(Store());
    ASSERT_TRUE(micronutrients.Save(12, SomeMicronutrients(31.5)));
    const auto before = Everything();
    ASSERT_TRUE(m_backup->BackupAll());
    for (size_t i = 0; i < seven.size(); ++i)
        EXPECT_TRUE(Bytes(BackupRestore::kFileNames[i]) == seven[i]) << BackupRestore::kFileNames[i];
    // One food with micronutrients gives one line.
    EXPECT_EQ(Bytes(BackupRestore::kMicronutrientsFileName).count('\n'), 1);
    // The set's list names the micronutrients file, followed by a tab.
    EXPECT_TRUE(
        Bytes(BackupSet::kListName).contains(QByteArray(BackupRestore::kMicronutrientsFileName) + '\t'));

    // Both kinds of restore replace the micronutrients table: food 12's changed values come back,
    // and food 13's, absent from the backup, are removed.
    for (bool all : {true, false}) {
        SCOPED_TRACE(all ? "restore" : "restore of the nutrient database");
        ASSERT_TRUE(micronutrients.Save(12, SomeMicronutrients(99)));
        ASSERT_TRUE(micronutrients.Save(13, SomeMicronutrients(1)));
        ASSERT_TRUE(all ? m_backup->RestoreAll() : m_backup->RestoreNutrientDatabase());
        EXPECT_EQ(micronutrients.Load(12), SomeMicronutrients(31.5));
        EXPECT_TRUE(micronutrients.Load(13).IsEmpty());
        EXPECT_EQ(micronutrients.Count(), 1u);
        EXPECT_EQ(Everything(), before);
    }

    // A set whose list names the file but that lost it is refused, and nothing changes.
    QFile::remove(File(BackupRestore::kMicronutrientsFileName));
    // A change made after the backup, which the refused restore must leave in place.
    ASSERT_TRUE(micronutrients.Save(12, SomeMicronutrients(7)));
    m_box = RecordingMessageBox();
    // The list names the file, so its absence makes the set incomplete, and the restore fails
    // before changing anything.
    EXPECT_FALSE(m_backup->RestoreAll());
    EXPECT_EQ(m_box.Texts().value(0),
              QStringLiteral("The backup files in %1 cannot be restored: %2 is missing. Nothing was changed.")
                  .arg(m_folder, File(BackupRestore::kMicronutrientsFileName)));
    EXPECT_EQ(micronutrients.Load(12), SomeMicronutrients(7));
    EXPECT_EQ(Everything(), before);
}

TEST_F(BackupRestoreTest, AnOlderSetOfSevenFilesRestoresWithTheAmountsUnknown)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    const auto before = Everything();
    // The set as an older version wrote it: seven files, and a list that names those; first
    // with a file of micronutrients another backup left beside them, which is not of the set.
    CFoodMicronutrientsTable stale(Store());
    // A backup with micronutrients leaves their file in the folder; removing them from the store
    // afterwards makes that file stale.
    ASSERT_TRUE(stale.Save(12, SomeMicronutrients(5)));
    ASSERT_TRUE(m_backup->BackupAll());
    ASSERT_TRUE(stale.RemoveAll());
    QByteArray list;
    // Rewrites the list without its micronutrients line, as a seven-file set lists itself.
    for (const QByteArray& line : Bytes(BackupSet::kListName).split('\n'))
        if (!line.isEmpty() && !line.startsWith(BackupRestore::kMicronutrientsFileName))
            list += line + '\n';
    Put(BackupSet::kListName, list);
    ASSERT_EQ(list.count('\n'), 8); // the header and seven files

    const QByteArray staleFile = Bytes(BackupRestore::kMicronutrientsFileName);
    // Two rounds of both restores: the first pair with the stale file beside the set, the second
    // pair after it is removed.
    for (bool all : {true, false, true, false}) {
        SCOPED_TRACE(all ? "restore" : "restore of the nutrient database");
        SCOPED_TRACE(QFile::exists(File(BackupRestore::kMicronutrientsFileName)) ? "a file beside"
                                                                                 : "no file");
        CFoodMicronutrientsTable micronutrients(Store());
        // Micronutrients and a food 40 are added before each restore, and the restore must remove
        // both.
        ASSERT_TRUE(micronutrients.Save(12, SomeMicronutrients(31.5)));
        CFoodTable foods(Store());
        ASSERT_NE(foods.NewRecord(40), 0u);
        ASSERT_TRUE(all ? m_backup->RestoreAll() : m_backup->RestoreNutrientDatabase());
        // A set whose list lacks the micronutrients file restores with none, ignoring any such
        // file in the folder.
        EXPECT_EQ(micronutrients.Count(), 0u);
        EXPECT_TRUE(micronutrients.Load(12).IsEmpty());
        EXPECT_EQ(Everything(), before);
        // Removed after the first nutrient-database restore, so the last two rounds run with no
        // file beside the set.
        if (!all)
            QFile::remove(File(BackupRestore::kMicronutrientsFileName));
    }

    // The oldest sets have no list at all: a file beside them cannot be shown to be of the set.
    Put(BackupRestore::kMicronutrientsFileName, staleFile);
    // Without a list nothing shows that the file belongs to the set, so both restores still clear
    // the micronutrients.
    ASSERT_TRUE(QFile::remove(File(BackupSet::kListName)));
    for (bool all : {true, false}) {
        SCOPED_TRACE(all ? "restore without a list" : "restore of the nutrient database without a list");
        CFoodMicronutrientsTable micronutrients(Store());
        ASSERT_TRUE(micronutrients.Save(12, SomeMicronutrients(31.5)));
        ASSERT_TRUE(all ? m_backup->RestoreAll() : m_backup->RestoreNutrientDatabase());
        EXPECT_TRUE(micronutrients.Load(12).IsEmpty());
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(BackupRestoreTest, AQuickAddFoodAndItsEntryComeBack)
{
    const FileTime day = FileTime::FromDate(2026, 12, 9);
    CFoodDBDoc doc(Store(), m_clock);
    ASSERT_EQ(doc.NewProfile(QStringLiteral("Anna")), 1u);
    doc.SetCurrentDate(day);
    QString error;
    const QuickAdd::Figures pizza{812.5, 31, 29.5, 104, QStringLiteral("Pizza \"Roma\", half")};
    // Log returns the new entry's id, or 0 with the reason in error.
    const quint32 entry = QuickAdd(doc).Log(pizza, day, &error);
    ASSERT_NE(entry, 0u) << error.toStdString();
    CMealTable meals(Store());
    // Reopened on the id property, so FindId looks entries up by id.
    meals.Reopen(CDbTable::kIdProp);
    ASSERT_TRUE(meals.FindId(entry) && meals.Load());
    const quint32 food = meals.Buffer().foodId;
    const auto before = Everything();
    ASSERT_TRUE(m_backup->BackupAll());

    // The entry deleted, the food changed and its folder gone; then restored.
    ASSERT_TRUE(doc.DeleteEntry(entry));
    FoodForm form(Store());
    ASSERT_TRUE(form.Load(food));
    form.Food().values[Nutrient::Fat] = 1;
    ASSERT_TRUE(form.Apply());
    FoodTree tree(Store());
    // Deletes the folder that holds the quick-add food, found by its name among the top folders.
    ASSERT_TRUE(tree.DeleteFolder(static_cast<quint32>(tree.FindTopFolder(QStringLiteral("Quick add")))));
    ASSERT_TRUE(m_backup->RestoreAll());
    // The restore brings back the entry, the food's old figures and the folder.
    EXPECT_EQ(Everything(), before);

    // The day sums the food as before, and the same figures find the same food again.
    doc.SetCurrentDate(day);
    doc.OpenDay();
    doc.ComputeDay(doc.Day().id);
    // After the restore the day sums exactly to the logged figures.
    EXPECT_DOUBLE_EQ(doc.DayTotals()[Nutrient::Energy], 812.5);
    EXPECT_DOUBLE_EQ(doc.DayTotals()[Nutrient::Protein], 31);
    EXPECT_DOUBLE_EQ(doc.DayTotals()[Nutrient::Fat], 29.5);
    EXPECT_DOUBLE_EQ(doc.DayTotals()[Nutrient::Carbohydrate], 104);
    // Logging the same figures again must reuse the restored food: the food count stays the same
    // and the new entry points at the same food id.
    const quint32 foods = CFoodTable(Store()).Count();
    const quint32 again = QuickAdd(doc).Log(pizza, day, &error);
    ASSERT_NE(again, 0u) << error.toStdString();
    EXPECT_EQ(CFoodTable(Store()).Count(), foods);
    ASSERT_TRUE(meals.FindId(again) && meals.Load());
    EXPECT_EQ(meals.Buffer().foodId, food);
}

TEST_F(BackupRestoreTest, ADamagedFileLeavesEveryDatabaseAsItWas)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    // The good food file, from which the short-line and truncated cases are made.
    const QByteArray good = Bytes("ZELFood.bck");
    // A change after the backup; a failed restore must keep it, which shows that nothing was
    // replaced.
    CFoodTable(Store()).NewRecord(40); // a change since the backup, which a restore would undo
    const auto before = Everything();

    struct Case
    {
        const char* name;
        const char* file;
        std::function<QByteArray()> bytes;
        const char* says;
    };
    // Each case damages one file and gives the text its first message must contain.
    const std::vector<Case> cases = {
        {"missing", "ZELTree.bck", [] { return QByteArray(); }, "Error opening the file"},
        {"short line", "ZELFood.bck", [&] { return good + "3,101,7\n"; }, "line 2"},
        {"truncated", "ZELFood.bck", [&] { return good.left(good.size() - 9); }, "line 1"},
        {"unknown tag", "ZELMeasures.bck",
         [] { return QByteArray("3,101,1,9,702,12,5,703,slice,6,704,250\n"); }, "unknown type tag \"9\""},
        {"bad number", "ZELMeasures.bck",
         [] { return QByteArray("3,101,1,3,702,12,5,703,slice,6,704,2x0\n"); }, "bad value \"2x0\""},
    };
    for (const Case& c : cases) {
        // Keeps copies of the three files the cases damage, to put back after each case.
        for (const char* file : {"ZELFood.bck", "ZELMeasures.bck", "ZELTree.bck"})
            QFile::copy(File(file), File(file) + QStringLiteral(".good"));
        if (QByteArray(c.name) == "missing")
            QFile::remove(File(c.file));
        else
            Put(c.file, c.bytes());
        m_box = RecordingMessageBox();
        // A restore with any damaged file fails as a whole and leaves every database as it was.
        EXPECT_FALSE(m_backup->RestoreAll()) << c.name;
        EXPECT_EQ(Everything(), before) << c.name;
        // Exactly two messages: the first names the file and its fault, the second the general
        // failure.
        ASSERT_EQ(m_box.Texts().size(), 2) << c.name;
        EXPECT_TRUE(m_box.Texts()[0].contains(File(c.file))) << m_box.Texts()[0].toStdString();
        EXPECT_TRUE(m_box.Texts()[0].contains(QString::fromLatin1(c.says))) << m_box.Texts()[0].toStdString();
        EXPECT_TRUE(m_box.Texts()[1].startsWith(QStringLiteral("Restore failed!")));
        for (const char* file : {"ZELFood.bck", "ZELMeasures.bck", "ZELTree.bck"}) {
            // QFile::rename does not replace an existing file, so the damaged one is removed
            // first.
            QFile::remove(File(file));
            QFile::rename(File(file) + QStringLiteral(".good"), File(file));
        }
    }
}

TEST_F(BackupRestoreTest, NutrientDatabaseRestoreTouchesOnlyItsFourDatabases)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    CDiaryTable diary(Store(), m_clock);
    // A new diary record and food 77 after the backup; only the food may be undone.
    diary.NewRecord();
    CFoodTable(Store()).NewRecord(77);
    ASSERT_TRUE(m_backup->RestoreNutrientDatabase());
    // The nutrient-database restore brings the foods back to Fill's one.
    EXPECT_EQ(CFoodTable(Store()).Count(), 1u);
    // The diary keeps both records, Fill's and the new one.
    EXPECT_EQ(diary.Count(), 2u);

    QFile::remove(File("ZELFood.bck"));
    m_box = RecordingMessageBox();
    // A missing food file fails with exactly the messages below.
    EXPECT_FALSE(m_backup->RestoreNutrientDatabase());
    EXPECT_EQ(m_box.Texts(),
              (QStringList{QStringLiteral("Error opening the file %1 for reading.").arg(File("ZELFood.bck")),
                           QStringLiteral("Restore failed! Data in Vellamo might be corrupted! If "
                                          "Vellamo is not working correctly then please uninstall "
                                          "Vellamo and confirm deleting databases when asked. "
                                          "Afterwards reinstall Vellamo again.")}));
}

TEST_F(BackupRestoreTest, EmptyDatabasesAndFailedBackups)
{
    // Backing up empty databases writes empty files, and restoring them gives empty tables.
    ASSERT_TRUE(m_backup->BackupAll());
    EXPECT_TRUE(Bytes("ZELFood.bck").isEmpty());
    ASSERT_TRUE(m_backup->RestoreAll());
    EXPECT_TRUE(Everything().empty());

    // A folder that does not exist, to make the backup fail.
    BackupRestore nowhere(Store(), m_clock, m_dir.filePath(QStringLiteral("missing/folder")), &m_box,
                          nullptr);
    m_box = RecordingMessageBox();
    EXPECT_FALSE(nowhere.BackupAll());
    // The second message shows that the first file goes to a name ending in .new, which cannot be
    // written in the missing folder.
    EXPECT_EQ(
        m_box.Texts(),
        (QStringList{QStringLiteral("Error opening CSV file for writing. Export function terminated!"),
                     QStringLiteral("The backup file %1 could not be written: No such file or directory.")
                         .arg(m_dir.filePath(QStringLiteral("missing/folder/ZELDiary.bck.new"))),
                     QStringLiteral("Error performing backup! Do not restore data before a "
                                    "backup is performed successfully!")}));
}

TEST_F(BackupRestoreTest, TheDefaultDatabaseRoundTripsByteForByte)
{
    // Installs and imports the default nutrient database into the store, so the backup holds a
    // large, real food table.
    const DataFolders folders = DataFolders::ForHome(m_dir.path());
    ASSERT_TRUE(AppEnvironment::InstallDefaultDatabase(folders, nullptr));
    NutrientImport(Store(), nullptr, nullptr).ImportDefaultDatabase(folders);
    Fill(); // and a diary
    const auto& files = BackupRestore::kFileNames;
    ASSERT_TRUE(m_backup->BackupAll());
    std::vector<QByteArray> first;
    for (const char* f : files)
        first.push_back(Bytes(f));
    // kFileNames[1] is the food file, over a megabyte here.
    EXPECT_GT(first[1].size(), 1000000);
    // Restoring and then backing up again must reproduce every file byte for byte.
    ASSERT_TRUE(m_backup->RestoreAll());
    ASSERT_TRUE(m_backup->BackupAll());
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_TRUE(Bytes(files[i]) == first[i]) << files[i];
}

TEST_F(BackupRestoreTest, EveryTextTheProgramTakesRoundTripsByteForByte)
{
    // Texts with line breaks, tabs, quotes, dollar signs, characters beyond the basic plane, an
    // empty text and a very long one, each of which the backup format must carry unchanged.
    const QStringList texts = {
        QStringLiteral("line\nfeed"),
        QStringLiteral("carriage\r\nreturn"),
        QStringLiteral("ends in a return\r"),
        QStringLiteral("\ttab"),
        QStringLiteral("comma, and \"quotes\""),
        QStringLiteral("\""),
        QStringLiteral("two $$ dollars and $"),
        QStringLiteral("$$"),
        QStringLiteral("emoji \U0001F34E"),
        QStringLiteral("\u4E2D\u6587\u3001\u65E5\u672C\u8A9E"),
        QString(64, QLatin1Char('x')),
        QString(),
        // Longer than any dialog takes, in three-byte characters with quotes to double.
        QString(70000, QChar(0x4E2D)) + QStringLiteral("\"\",,"),
    };
    // Each text goes in both as a profile name and as a food name.
    for (const QString& text : texts) {
        CProfileTable p(Store(), m_clock);
        p.NewRecord();
        p.Buffer().name = text;
        p.Save();
        CFoodTable foods(Store());
        foods.NewRecord(0);
        foods.Buffer().name = text;
        foods.Save();
    }
    const auto before = Everything();
    ASSERT_TRUE(m_backup->BackupAll());
    std::vector<QByteArray> first;
    for (const char* f : BackupRestore::kFileNames)
        first.push_back(Bytes(f));
    // On failure, the messages shown are printed.
    ASSERT_TRUE(m_backup->RestoreAll()) << m_box.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Everything(), before);
    ASSERT_TRUE(m_backup->BackupAll());
    for (size_t i = 0; i < BackupRestore::kFileNames.size(); ++i)
        EXPECT_TRUE(Bytes(BackupRestore::kFileNames[i]) == first[i]) << BackupRestore::kFileNames[i];
}

TEST_F(BackupRestoreTest, FilesFromOtherSystemsAndOlderWritersRestore)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    const auto before = Everything();
    struct Case
    {
        const char* name;
        std::function<QByteArray(QByteArray)> change;
    };
    // Each case rewrites every file as another system or writer might: CR LF line ends, a trailing
    // blank line, or both; empty files stay empty.
    const std::vector<Case> cases = {
        {"CR LF line ends", [](QByteArray b) { return b.replace("\n", "\r\n"); }},
        {"a blank line at the end", [](QByteArray b) { return b.isEmpty() ? b : b + "\n"; }},
        {"CR LF and a blank line",
         [](QByteArray b) { return b.isEmpty() ? b : b.replace("\n", "\r\n") + "\r\n"; }},
    };
    std::vector<QByteArray> good;
    for (const char* f : BackupRestore::kFileNames)
        good.push_back(Bytes(f));
    for (const Case& c : cases) {
        for (size_t i = 0; i < BackupRestore::kFileNames.size(); ++i)
            Put(BackupRestore::kFileNames[i], c.change(good[i]));
        // A new food before each restore, which the restore must remove.
        CFoodTable(Store()).NewRecord(99);
        m_box = RecordingMessageBox();
        EXPECT_TRUE(m_backup->RestoreAll())
            << c.name << ": " << m_box.Texts().join(QLatin1Char('\n')).toStdString();
        // The records must match the backup despite the changed line ends.
        EXPECT_EQ(Everything(), before) << c.name;
    }
    // A text an older version wrote with quotes doubled, and "$$" as it stands, which the older
    // reader turned into a quote: the quoted text reads as before, the dollars stay dollars.
    // An older version wrote no list of its set.
    QFile::remove(File(BackupSet::kListName));
    // Two measures: a quoted description with doubled quotes and a comma, and a bare one ending in
    // $$.
    Put("ZELMeasures.bck", "3,101,1,3,702,12,5,703,\"a \"\"big\"\", slice\",6,704,250\n"
                           "3,101,2,3,702,12,5,703,cost $$,6,704,10\n");
    // A set without a list still restores.
    ASSERT_TRUE(m_backup->RestoreNutrientDatabase());
    CMeasuresTable m(Store());
    m.Reopen(CDbTable::kIdProp);
    ASSERT_TRUE(m.FindId(1) && m.Load());
    // The quotes around the field go, and each doubled quote becomes one.
    EXPECT_EQ(m.Buffer().description, QStringLiteral("a \"big\", slice"));
    ASSERT_TRUE(m.FindId(2) && m.Load());
    // The dollars are read as they stand.
    EXPECT_EQ(m.Buffer().description, QStringLiteral("cost $$"));
}

TEST_F(BackupRestoreTest, AFailedBackupLeavesThePreviousSetAsItWas)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    // The set before the failing backup, for comparison after it.
    std::vector<QByteArray> old;
    for (const char* f : BackupRestore::kFileNames)
        old.push_back(Bytes(f));
    CFoodTable(Store()).NewRecord(55); // a change the next backup would carry

    // The third file cannot be written: something that is no file stands at its new name.
    QDir().mkpath(File("ZELMeal.bck") + QStringLiteral(".new/x"));
    m_box = RecordingMessageBox();
    // The directory standing at ZELMeal.bck.new keeps the third file from being written, so the
    // backup fails.
    EXPECT_FALSE(m_backup->BackupAll());
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Error performing backup! Do not restore data before a "
                                                   "backup is performed successfully!"));
    // Every file of the earlier set is unchanged, including those before the failing one.
    for (size_t i = 0; i < BackupRestore::kFileNames.size(); ++i)
        EXPECT_TRUE(Bytes(BackupRestore::kFileNames[i]) == old[i]) << BackupRestore::kFileNames[i];
    QDir(File("ZELMeal.bck") + QStringLiteral(".new")).removeRecursively();
    // Nothing of the failed attempt is left beside the set, its list and its lock.
    QStringList expected = {QLatin1String(BackupSet::kListName), QLatin1String(BackupSet::kLockName),
                            QLatin1String(BackupRestore::kMicronutrientsFileName)};
    for (const char* f : BackupRestore::kFileNames)
        expected << QLatin1String(f);
    expected.sort();
    // The folder holds only the set's files, its list, its lock and the micronutrients file,
    // sorted by name; no .new file is left.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files, QDir::Name), expected);
    ASSERT_TRUE(m_backup->BackupAll());
    // With the obstacle gone, the next backup succeeds and carries food 55.
    EXPECT_NE(Bytes("ZELFood.bck"), old[1]);
}

TEST_F(BackupRestoreTest, BackupFilesArePrivateAndLinksAreReplacedNotWrittenThrough)
{
    Fill();
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // A symbolic link stands at ZELFood.bck, pointing at a file outside the folder.
    ASSERT_TRUE(QFile::link(elsewhere, File("ZELFood.bck")));
    ASSERT_TRUE(m_backup->BackupAll());
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The linked file keeps its text: the backup replaced the link rather than writing through it.
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo(File("ZELFood.bck")).isSymLink());
    for (const char* f : BackupRestore::kFileNames) {
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(File(f)).constData(), &info), 0);
        // Every backup file is readable and writable by its owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << f;
    }
}

TEST_F(BackupRestoreTest, ADeviceOrAPipeAsABackupFileIsRefusedWithoutWaiting)
{
    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    const auto before = Everything();
    QFile::remove(File("ZELTree.bck"));
    // A link to /dev/zero, a device whose reading never ends, in place of the tree file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), File("ZELTree.bck")));
    m_box = RecordingMessageBox();
    EXPECT_FALSE(m_backup->RestoreAll());
    EXPECT_EQ(Everything(), before);
    // The restore refuses it as not a regular file and changes nothing.
    EXPECT_TRUE(m_box.Texts()[0].contains(QStringLiteral("not a regular file")))
        << m_box.Texts()[0].toStdString();

    QFile::remove(File("ZELTree.bck"));
    // A named pipe in place of the tree file; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(File("ZELTree.bck")).constData(), 0600), 0);
    m_box = RecordingMessageBox();
    EXPECT_FALSE(m_backup->RestoreAll()); // would block for ever if the pipe were opened
    EXPECT_EQ(Everything(), before);
    EXPECT_TRUE(m_box.Texts()[0].contains(QStringLiteral("not a regular file")));
}

// Data no program of ours writes, backed up as it is stored: a restore refuses it and names what
// is wrong, and the check of a data file repairs it without losing a record of the diary.
TEST_F(BackupRestoreTest, InconsistentDataIsRefusedByARestoreAndRepairedByTheCheck)
{
    // Each case writes records that break a rule of the data, and gives the text a restore or a
    // repair must report for them.
    const struct
    {
        const char* name;
        std::function<void(RecordStore&, const Clock&)> make;
        const char* says;
    } cases[] = {
        {"two foods of one id",
         [](RecordStore& s, const Clock&) {
             CFoodTable foods(s);
             foods.NewRecord(12);
             foods.Buffer().name = QStringLiteral("Another bread");
             foods.Save();
         },
         "two foods have the id 12"},
        {"two entries of one id on a day",
         [](RecordStore& s, const Clock&) {
             CMealTable entries(s);
             for (int i = 0; i < 2; ++i) {
                 entries.NewRecord();
                 entries.Buffer().id = 5;
                 entries.Buffer().dayId = 1;
                 entries.Buffer().foodId = 12;
                 entries.Buffer().weight = 50;
                 entries.Save();
             }
         },
         "two entries of the day record 1 have the id 5"},
        {"two day records for a date",
         [](RecordStore& s, const Clock& clock) {
             CDiaryTable days(s, clock);
             days.NewRecord();
             days.Buffer().date = FileTime::FromDate(2026, 12, 9);
             days.Save();
             CMealTable entries(s);
             entries.NewRecord();
             entries.Buffer().dayId = days.Buffer().id;
             entries.Buffer().foodId = 12;
             entries.Save();
         },
         "profile 0 has two day records for 2026-12-09"},
        {"a folder its own parent",
         [](RecordStore& s, const Clock&) {
             CTreeTable tree(s);
             tree.NewRecord(5);
             tree.Buffer().parentId = 5;
             tree.Save();
         },
         "folder 5 is its own parent"},
        {"two folders inside each other",
         [](RecordStore& s, const Clock&) {
             CTreeTable tree(s);
             for (quint32 id : {6u, 7u}) {
                 tree.NewRecord(id);
                 tree.Buffer().parentId = id == 6 ? 7 : 6;
                 tree.Save();
             }
         },
         "folder 6 lies inside itself"},
        {"a folder whose parent is missing",
         [](RecordStore& s, const Clock&) {
             CTreeTable tree(s);
             tree.NewRecord(8);
             tree.Buffer().parentId = 44;
             tree.Save();
         },
         "the parent 44 of folder 8 does not exist"},
        {"a food that holds itself",
         [](RecordStore& s, const Clock&) {
             CSubFoodTable parts(s);
             parts.Buffer() = {12, 12, 30, QString(), 1};
             parts.NewRecord();
         },
         "food 12 holds itself"},
    };
    // Deletes every record of each database that opens, leaving the tables themselves in place.
    const auto wipe = [&] {
        for (const char* name :
             {"ZELDiary", "ZELFood", "ZELMeal", "ZELMeasures", "ZELProfile", "ZELSubFood", "ZELTree"}) {
            DbHandle h;
            if (Store().OpenDb(h, QString::fromLatin1(name), 0)) {
                ASSERT_TRUE(Store().DeleteAllRecords(h));
            }
        }
    };
    // Counts the records of foods, entries, measures, profiles and folders; day and component
    // records are not counted, since a repair can merge day records.
    const auto records = [&] {
        std::map<QString, quint32> counts;
        for (const char* name : {"ZELFood", "ZELMeal", "ZELMeasures", "ZELProfile", "ZELTree"}) {
            DbHandle h;
            Store().OpenDb(h, QString::fromLatin1(name), 0);
            counts[QString::fromLatin1(name)] = Store().CountRecords(h);
        }
        return counts;
    };
    for (const auto& c : cases) {
        wipe();
        // The bad records are made on top of Fill's and then backed up.
        Fill();
        c.make(Store(), m_clock);
        ASSERT_TRUE(m_backup->BackupAll()) << c.name;
        wipe();
        // The store is reset to Fill's records, which the refused restore must leave as they are.
        Fill();
        const auto before = Everything();
        m_box = RecordingMessageBox();
        EXPECT_FALSE(m_backup->RestoreAll()) << c.name;
        EXPECT_EQ(Everything(), before) << c.name;
        // The first message names the inconsistency.
        EXPECT_TRUE(m_box.Texts().value(0).contains(QLatin1String(c.says)))
            << c.name << ": " << m_box.Texts().join(QLatin1Char('\n')).toStdString();

        // The same records in a data file: repaired, and every food, entry and folder kept.
        wipe();
        Fill();
        c.make(Store(), m_clock);
        const auto kept = records();
        QStringList done;
        // Repair fixes the same records in the store and lists what it did.
        ASSERT_TRUE(DataCheck(Store(), m_clock).Repair(&done)) << c.name;
        EXPECT_TRUE(done.join(QLatin1Char('\n')).contains(QLatin1String(c.says)))
            << c.name << ": " << done.join(QLatin1Char('\n')).toStdString();
        // After the repair, a check finds nothing left.
        EXPECT_TRUE(DataCheck(Store(), m_clock).Find(false).empty()) << c.name;
        EXPECT_EQ(records(), kept) << c.name;
    }
}

// Two day records for one date merge into the first: its entries and the values it lacks come
// from the second.
TEST(DataCheckTest, TwoDayRecordsMergeWithoutLosingAValue)
{
    QTemporaryDir dir;
    // A fixed clock and a store of its own, outside the backup fixture.
    FixedClock clock(LocalDateTime{2026, 12, 9, 12, 0, 0, 0});
    auto store = RecordStore::Open(dir.filePath(QStringLiteral("Vellamo.db")), nullptr, nullptr);
    ASSERT_TRUE(store);
    CDiaryTable days(*store, clock);
    CMealTable entries(*store);
    // Two day records for one date and profile, each with one entry: the first with weight 80 and
    // params[1] 0, the second with 79 and 7.5.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(days.NewRecord());
        days.Buffer().date = FileTime::FromDate(2026, 12, 9);
        days.Buffer().profileId = 1;
        days.Buffer().weight = k == 0 ? 80 : 79;
        days.Buffer().params[1] = k == 0 ? 0 : 7.5;
        ASSERT_TRUE(days.Save());
        ASSERT_TRUE(entries.NewRecord());
        entries.Buffer().dayId = days.Buffer().id;
        entries.Buffer().foodId = 12;
        ASSERT_TRUE(entries.Save());
    }
    QStringList done;
    ASSERT_TRUE(DataCheck(*store, clock).Repair(&done));
    EXPECT_EQ(done, QStringList{QStringLiteral("profile 1 has two day records for 2026-12-09")});
    CDiaryTable merged(*store, clock);
    ASSERT_EQ(merged.Count(), 1u);
    ASSERT_TRUE(merged.FindDay(FileTime::FromDate(2026, 12, 9), 1));
    // The first record's weight wins where both records have one.
    EXPECT_EQ(merged.Buffer().weight, 80);
    // params[1] of 0 counts as lacking, so the value is taken from the second record.
    EXPECT_EQ(merged.Buffer().params[1], 7.5);
    int ofTheDay = 0;
    CMealTable all(*store);
    // The callback counts entries and returns true to go on; both entries now belong to the merged
    // day.
    all.ForEachOfDay(merged.Buffer().id, [&](const EntryRecord&) { return ++ofTheDay, true; });
    EXPECT_EQ(ofTheDay, 2);
}

// Before a restore asks, it names the backup it would read by the time of the newest file it reads.
TEST_F(BackupRestoreTest, TheBackupARestoreWouldReadIsFoundAndNamed)
{
    QDateTime written;
    QString error;
    // With no backup in the folder, FindBackup fails and says why.
    EXPECT_FALSE(m_backup->FindBackup(true, &written, &error));
    EXPECT_EQ(error, QStringLiteral("There is no backup in %1; nothing was restored.").arg(m_folder));

    Fill();
    ASSERT_TRUE(m_backup->BackupAll());
    // Sets a file's modification time, which FindBackup goes by.
    const auto touch = [&](const char* name, const QDateTime& time) {
        QFile f(File(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    };
    const QDateTime day(QDate(2026, 1, 1), QTime(9, 0));
    for (const char* name : BackupRestore::kFileNames)
        touch(name, day);
    touch(BackupRestore::kMicronutrientsFileName, day);
    touch("ZELMeal.bck", day.addSecs(3600));     // of the diary, not of the nutrient database
    touch(BackupSet::kListName, day.addDays(1)); // not read by a restore
    // A full restore reads ZELMeal.bck, the newest of the files it reads, an hour after the rest;
    // the list, newer still, is not read.
    ASSERT_TRUE(m_backup->FindBackup(true, &written, &error)) << error.toStdString();
    EXPECT_EQ(written, day.addSecs(3600));
    // A nutrient-database restore reads no diary file, so its time is that of the other files.
    ASSERT_TRUE(m_backup->FindBackup(false, &written, &error)) << error.toStdString();
    EXPECT_EQ(written, day);
    // The question shows the backup's time to the minute.
    EXPECT_EQ(
        m_backup->RestoreQuestion(true, day.addSecs(3600)),
        QStringLiteral("Replace every database (the diaries, profiles, foods, serving sizes, components "
                       "and folders) by the backup of 2026-01-01 10:00 in %1?")
            .arg(m_folder));
    EXPECT_TRUE(
        m_backup->RestoreQuestion(false, day)
            .startsWith(
                QStringLiteral(
                    "Replace the nutrient database (the foods, serving sizes, components and folders) by "
                    "the backup of 2026-01-01 09:00 in %1?")
                    .arg(m_folder)));

    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    // A folder that does not exist gets its own message before any file is looked for.
    EXPECT_FALSE(
        BackupRestore(Store(), m_clock, missing, &m_box, nullptr).FindBackup(true, &written, &error));
    EXPECT_EQ(error, QStringLiteral("The folder %1 does not exist; nothing was restored.").arg(missing));
    // CheckFolder ends its message with what was not done for that use.
    EXPECT_FALSE(BackupRestore::CheckFolder(missing, BackupRestore::Use::Backup, &error));
    EXPECT_EQ(error, QStringLiteral("The folder %1 does not exist; nothing was backed up.").arg(missing));
    // A file in place of a folder is refused.
    EXPECT_FALSE(BackupRestore::CheckFolder(File("ZELFood.bck"), BackupRestore::Use::Backup, &error));
    EXPECT_EQ(error, QStringLiteral("%1 is not a folder; nothing was backed up.").arg(File("ZELFood.bck")));
    EXPECT_TRUE(BackupRestore::CheckFolder(m_folder, BackupRestore::Use::Backup, &error));
}
