// Every operation the user asks for, run against a disk that fails at each point in turn: what is
// reported done must be on disk, nothing else may be called done, and the store opens afterwards.
#include "app/BackupRestore.h"
#include "diary/CFoodDBDoc.h"
#include "diary/QuickAdd.h"
#include "fooddb/FoodTree.h"
#include "fooddb/NutrientImport.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodTable.h"
#include "storage/CMealTable.h"
#include "storage/CMeasuresTable.h"
#include "support/FaultVfs.h"
#include "support/RecordingMessageBox.h"
#include "support/TestStore.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using FaultVfs::Fault;

// Upper bound on the failure points tried for each fault. An operation that still meets the fault
// this many calls in is treated as never finishing.
constexpr int kMaxFailurePoints = 80;

// What a run tells its check; RunOnce clears reported when the store recorded a failure.
struct Outcome
{
    bool reported = false; // the operation said it was done, and the store noted no failure
};

// One user operation: the faults to try on it, run doing the work on an open store and saying
// whether it claimed success, and check judging the store once reopened.
struct Operation
{
    const char* name;
    std::vector<Fault> faults;
    std::function<Outcome(RecordStore&, const Clock&, const QString& docs)> run;
    // Checks the store as the next start finds it.
    std::function<void(RecordStore&, const Clock&, const QString& docs, bool reported)> check;
};

// The diary day of the test date as the store now holds it, read through a fresh table.
DayRecord StoredDay(RecordStore& store, const Clock& clock)
{
    CDiaryTable days(store, clock);
    days.FindDay(FileTime::FromDate(2026, 12, 9), 1);
    days.Load();
    return days.Buffer();
}

// Reads a whole file; an absent file gives the marker text, so an absent file and an empty one
// compare unequal.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class StoreFaultTest : public ::testing::Test
{
protected:
    // Installs the failing VFS before any store is opened, then builds template.db and the backup
    // set once; each run starts from copies of both.
    void SetUp() override
    {
        FaultVfs::Install();
        ASSERT_TRUE(m_dir.isValid());
        m_docs = m_dir.filePath(QStringLiteral("Documents"));
        QDir().mkpath(m_docs);
        // The store every run starts from: a profile, a food with a serving, a day with a meal,
        // and a backup set of a larger state (for the restore).
        auto store = RecordStore::Open(m_dir.filePath(QStringLiteral("template.db")), nullptr, nullptr);
        ASSERT_TRUE(store);
        CFoodDBDoc doc(*store, m_clock);
        ASSERT_EQ(doc.NewProfile(), 1u);
        CFoodTable foods(*store);
        CMeasuresTable measures(*store);
        foods.NewRecord(7);
        foods.Buffer().name = QStringLiteral("Rye bread");
        foods.Buffer().values[Nutrient::Energy] = 250;
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().defaultServingId = measures.NewRecord(7);
        foods.Save();
        measures.Buffer().description = QStringLiteral("slice");
        measures.Buffer().weight = 40;
        measures.Save();
        // Forty more foods, ids 100 to 139, exist only while the backup is taken and are deleted
        // afterwards. The template therefore holds one food and the backup set 41, and the restore
        // check tells the two apart by these counts.
        for (quint32 id = 100; id < 140; ++id) {
            foods.NewRecord(id);
            foods.Buffer().name = QStringLiteral("Backed-up food %1").arg(id);
            foods.Save();
        }
        QDir().mkpath(m_dir.filePath(QStringLiteral("set")));
        BackupRestore(*store, m_clock, m_dir.filePath(QStringLiteral("set")), nullptr, nullptr).BackupAll();
        for (quint32 id = 100; id < 140; ++id)
            if (foods.FindId(id))
                foods.DeleteCurrent();
        doc.SetCurrentDate(FileTime::FromDate(2026, 12, 9));
        doc.OpenDay();
        // One 40 g entry of the food with 250 per 100 g gives the day 100 energy, the base that
        // the meal add and quick add checks add to.
        doc.AddMealEntry(7, 40, 1, QStringLiteral("slice"), FileTime::FromDate(2026, 12, 9));
        doc.ComputeDay(doc.Day().id);
        doc.SaveDay();
        QFile csv(m_dir.filePath(QStringLiteral("three.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // The header has 37 fields, "header" and 36 more. Each row also has 37: four text fields,
        // fifteen values and nine pairs of zeros.
        QByteArray text = "header" + QByteArray(",h").repeated(36) + "\n";
        for (int id : {501, 502, 503})
            text += QByteArray::number(id) + ",Fruits,Fresh,Food " + QByteArray::number(id) +
                    ",52,0.3,0.2,0,0,0,14,10,0,0,2.4,1,100,medium,182" + QByteArray(",0,0").repeated(9) +
                    "\n";
        csv.write(text);
    }

    // Runs the operation on a fresh copy of the template store with the fault armed after
    // `after` calls; false when the operation finished without meeting the fault.
    bool RunOnce(const Operation& op, Fault fault, int after)
    {
        // The write-ahead and shared-memory files of the previous run are removed too, so no
        // leftover journal is applied to the fresh copy.
        const QString path = m_dir.filePath(QStringLiteral("run.db"));
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        QFile::copy(m_dir.filePath(QStringLiteral("template.db")), path);
        // The backup files in the documents folder are reset from the set as well, since backup
        // overwrites them and restore reads them.
        for (const char* f : BackupRestore::kFileNames) {
            QFile::remove(m_docs + QLatin1Char('/') + QLatin1String(f));
            QFile::copy(m_dir.filePath(QStringLiteral("set/") + QLatin1String(f)),
                        m_docs + QLatin1Char('/') + QLatin1String(f));
        }
        bool tripped = false;
        Outcome outcome;
        {
            // Opened before arming, so the fault falls on the operation and not on opening.
            auto store = RecordStore::Open(path, nullptr, nullptr);
            EXPECT_TRUE(store);
            if (!store)
                return false;
            FaultVfs::Arm(fault, after);
            outcome = op.run(*store, m_clock, m_docs);
            // A claim of success counts only if the store did not record a failure along the way.
            outcome.reported = outcome.reported && !store->HasFailed();
            // The VFS counted past after calls, so the armed failure point was reached during the
            // operation.
            tripped = FaultVfs::Calls() > after;
            // A run that never reached the fault had a working disk throughout and must succeed.
            if (!tripped) {
                EXPECT_TRUE(outcome.reported) << op.name << ": no fault met, yet not done";
            }
        } // closed with the disk still failing, as a program ending on a full disk is
        // Disarmed before reopening, so the reopen and the checks see the file as the next start
        // would.
        FaultVfs::Disarm();
        QString message;
        auto reopened = RecordStore::Open(path, nullptr, &message);
        EXPECT_TRUE(reopened) << op.name << " after " << after << ": " << message.toStdString();
        if (!reopened)
            return false;
        QString finding;
        // The reopened file must pass the page check, with finding explaining any failure.
        EXPECT_TRUE(reopened->CheckPages(&finding)) << finding.toStdString();
        op.check(*reopened, m_clock, m_docs, outcome.reported);
        // Returning tripped lets RunAll move the failure point one call later until a run
        // completes.
        return tripped;
    }

    void RunAll(const Operation& op)
    {
        // For each fault, after climbs from 0 until a run finishes before meeting the fault, so
        // each counted call of the operation fails once. An operation making 12 counted calls
        // trips with after set to 0 through 11 and stops at 12.
        for (Fault fault : op.faults) {
            int after = 0;
            while (after < kMaxFailurePoints && RunOnce(op, fault, after))
                ++after;
            SCOPED_TRACE(op.name);
            EXPECT_LT(after, kMaxFailurePoints) << "the operation kept meeting the fault";
            // The run with after at 0 must trip, or the fault was never within reach of the
            // operation.
            EXPECT_GT(after, 0) << "the fault was never met: the case tests nothing";
        }
    }

    QTemporaryDir m_dir;
    QString m_docs;
    // A fixed clock, so every run works on the same day and time.
    FixedClock m_clock{LocalDateTime{2026, 12, 9, 14, 30, 0, 0}};
};

} // namespace

TEST_F(StoreFaultTest, NothingReportedDoneIsMissingAtAnyFailurePoint)
{
    // The four faults that each store-changing operation is tried against.
    const std::vector<Fault> writing = {Fault::FullDisk, Fault::WriteError, Fault::SyncError,
                                        Fault::ReadError};
    const std::vector<Operation> operations = {
        {"meal add", writing,
         [](RecordStore& store, const Clock& clock, const QString&) {
             CFoodDBDoc doc(store, clock);
             doc.OpenMarkedProfile();
             doc.SetCurrentDate(FileTime::FromDate(2026, 12, 9));
             doc.OpenDay();
             // 80 g of the food with 250 per 100 g adds 200, bringing the day to 300.
             const quint32 id =
                 doc.AddMealEntry(7, 80, 2, QStringLiteral("slice"), FileTime::FromDate(2026, 12, 9));
             doc.ComputeDay(doc.Day().id);
             doc.SaveDay();
             return Outcome{id != 0};
         },
         [](RecordStore& store, const Clock& clock, const QString&, bool reported) {
             const quint32 entries = CMealTable(store).Count();
             // Whatever the failure point, the new entry is either wholly there or absent: one
             // entry or two.
             EXPECT_TRUE(entries == 1 || entries == 2);
             if (reported) {
                 EXPECT_EQ(entries, 2u);
                 EXPECT_DOUBLE_EQ(StoredDay(store, clock).values[Nutrient::Energy], 300);
             }
         }},
        {"quick add", writing,
         [](RecordStore& store, const Clock& clock, const QString&) {
             CFoodDBDoc doc(store, clock);
             doc.OpenMarkedProfile();
             doc.SetCurrentDate(FileTime::FromDate(2026, 12, 9));
             QString error;
             // 500 energy on top of the template's 100 makes the day 600.
             const quint32 id = QuickAdd(doc).Log({500, 20, 10, 60, QStringLiteral("Pizza")},
                                                  FileTime::FromDate(2026, 12, 9), &error);
             // A zero id must come with an error text, and a non-zero id with none.
             EXPECT_EQ(id == 0, !error.isEmpty());
             return Outcome{id != 0};
         },
         [](RecordStore& store, const Clock& clock, const QString&, bool reported) {
             // The folder, the food, its serving size and the entry: all of them or none.
             const quint32 entries = CMealTable(store).Count();
             const quint32 foods = CFoodTable(store).Count();
             const quint32 servings = CMeasuresTable(store).Count();
             const qint64 folder = FoodTree(store).FindTopFolder(QString::fromLatin1(QuickAdd::kFolderName));
             // The folder, food, serving and entry are made together. Either there are two of each
             // with the folder present, or the template's one of each with no folder (-1).
             if (entries == 2) {
                 EXPECT_EQ(std::make_tuple(foods, servings, folder >= 0), std::make_tuple(2u, 2u, true));
             } else {
                 EXPECT_EQ(std::make_tuple(entries, foods, servings, folder),
                           std::make_tuple(1u, 1u, 1u, -1));
             }
             if (reported) {
                 EXPECT_EQ(entries, 2u);
                 EXPECT_DOUBLE_EQ(StoredDay(store, clock).values[Nutrient::Energy], 600);
             }
         }},
        {"weight set", writing,
         [](RecordStore& store, const Clock& clock, const QString&) {
             CFoodDBDoc doc(store, clock);
             doc.OpenMarkedProfile();
             doc.SetCurrentDate(FileTime::FromDate(2026, 12, 9));
             doc.OpenDay();
             // SaveDay's result is not taken here, so run claims success and RunOnce withdraws it
             // if the store failed.
             doc.SaveDay(72.5, doc.Day().params);
             return Outcome{true};
         },
         [](RecordStore& store, const Clock& clock, const QString&, bool reported) {
             // A run not reported done may hold either weight; only a reported one must hold 72.5.
             if (reported) {
                 EXPECT_DOUBLE_EQ(StoredDay(store, clock).weight, 72.5);
             }
         }},
        {"import", writing,
         [this](RecordStore& store, const Clock&, const QString&) {
             const NutrientImport::Result r =
                 NutrientImport(store, nullptr, nullptr)
                     .ImportNutrientFile(m_dir.filePath(QStringLiteral("three.csv")), false);
             // Success needs the file opened, the rows stored, no error and all three rows added.
             return Outcome{r.opened && r.stored && r.error.isEmpty() && r.added == 3};
         },
         [](RecordStore& store, const Clock&, const QString&, bool reported) {
             const quint32 foods = CFoodTable(store).Count();
             EXPECT_TRUE(foods == 1 || foods == 4) << foods; // all or nothing
             if (reported) {
                 EXPECT_EQ(foods, 4u);
             }
         }},
        {"restore", writing,
         [](RecordStore& store, const Clock& clock, const QString& docs) {
             // Restore reads the backup set copied into the documents folder for this run.
             return Outcome{BackupRestore(store, clock, docs, nullptr, nullptr).RestoreAll()};
         },
         [](RecordStore& store, const Clock&, const QString&, bool reported) {
             const quint32 foods = CFoodTable(store).Count();
             EXPECT_TRUE(foods == 1 || foods == 41) << foods; // all or nothing
             if (reported) {
                 EXPECT_EQ(foods, 41u);
             }
         }},
        {"backup",
         {Fault::ReadError},
         [](RecordStore& store, const Clock& clock, const QString& docs) {
             // The backup files as they were before the run, to show that a failed backup leaves
             // each one unchanged.
             std::vector<QByteArray> old;
             for (const char* f : BackupRestore::kFileNames)
                 old.push_back(FileBytes(docs + QLatin1Char('/') + QLatin1String(f)));
             RecordingMessageBox box;
             const bool ok = BackupRestore(store, clock, docs, &box, nullptr).BackupAll();
             // The finishing message is the last one shown exactly when BackupAll reports success.
             EXPECT_EQ(box.Texts().last() == QStringLiteral("Backup is finished!"), ok);
             if (!ok) {
                 for (size_t i = 0; i < BackupRestore::kFileNames.size(); ++i)
                     EXPECT_TRUE(FileBytes(docs + QLatin1Char('/') +
                                           QLatin1String(BackupRestore::kFileNames[i])) == old[i])
                         << BackupRestore::kFileNames[i];
             }
             return Outcome{ok};
         },
         [](RecordStore&, const Clock&, const QString& docs, bool reported) {
             if (reported) {
                 // The template holds one food, so a finished backup's food file has exactly one
                 // line.
                 QByteArray food = FileBytes(docs + QStringLiteral("/ZELFood.bck"));
                 EXPECT_EQ(food.count('\n'), 1) << "the backup holds the one food of the store";
             }
         }},
    };
    for (const Operation& op : operations)
        RunAll(op);
}

TEST_F(StoreFaultTest, TheFailureIsToldInTheProgramsWordsOnce)
{
    auto store = RecordStore::Open(m_dir.filePath(QStringLiteral("template.db")), nullptr, nullptr);
    ASSERT_TRUE(store);
    QStringList told;
    // The listener collects every failure text the store passes on.
    store->SetFailureListener([&](const QString& text) { told << text; });
    CFoodDBDoc doc(*store, m_clock);
    doc.OpenMarkedProfile();
    doc.SetCurrentDate(FileTime::FromDate(2026, 12, 10));
    // Armed at 0, so the first counted call already fails.
    FaultVfs::Arm(Fault::FullDisk, 0);
    doc.OpenDay();
    // Both this add and the save below fail, yet the listener must be told only once.
    EXPECT_EQ(doc.AddMealEntry(7, 40, 1, QStringLiteral("slice"), FileTime::FromDate(2026, 12, 10)), 0u);
    doc.SaveDay(70, doc.Day().params);
    FaultVfs::Disarm();
    ASSERT_EQ(told.size(), 1);
    // The text names the data file's path and the cause, then carries SQLite's own detail in
    // parentheses.
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Vellamo could not write to its data file \"%1\": the disk is full.")
            .arg(store->Path())))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("(SQLite: ")));
    EXPECT_TRUE(store->HasFailed());
    // ClearFailure resets the failed state that HasFailed reports.
    store->ClearFailure();
    EXPECT_FALSE(store->HasFailed());
    EXPECT_NE(doc.AddMealEntry(7, 40, 1, QStringLiteral("slice"), FileTime::FromDate(2026, 12, 10)), 1u);
}

TEST_F(StoreFaultTest, AReadOnlyFileIsFoundBeforeAnythingIsChanged)
{
    // The read-only fault is armed while opening, so the store learns as it opens that the file
    // cannot be written.
    FaultVfs::Arm(Fault::ReadOnly, 0);
    QString message;
    auto store = RecordStore::Open(m_dir.filePath(QStringLiteral("template.db")), nullptr, &message);
    FaultVfs::Disarm();
    ASSERT_TRUE(store) << message.toStdString();
    // CanWrite reports the read-only state with a message before any change is attempted.
    EXPECT_FALSE(store->CanWrite(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("cannot be written"))) << message.toStdString();
    // Reading works all the same.
    CFoodDBDoc doc(*store, m_clock);
    EXPECT_TRUE(doc.OpenMarkedProfile());
    // Opening the profile reads the store without recording a read failure.
    EXPECT_FALSE(store->HasReadFailure());
}
