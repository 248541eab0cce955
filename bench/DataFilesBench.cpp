// Data file figures on the default nutrient database: its import against sqlite3's own CSV
// import of the same file, and backup and restore of it with a year of diary.
#include "BenchHomes.h"
#include "app/BackupRestore.h"
#include "fooddb/NutrientImport.h"
#include "storage/CMealTable.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <array>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

namespace {

// Each iteration builds a new Home outside the timing, so the import always starts from an empty
// store with the default database file already installed; only ImportDefaultDatabase itself is
// timed.
void BM_ImportDefaultDatabase(benchmark::State& state)
{
    int foods = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Home home;
        NutrientImport import(*home.store, nullptr, nullptr);
        state.ResumeTiming();
        // Every iteration imports the same file into an empty store, so the count kept from the
        // last iteration stands for all three.
        foods = import.ImportDefaultDatabase(home.folders).foods;
    }
    state.counters["foods"] = foods;
}
BENCHMARK(BM_ImportDefaultDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same file into a plain table by the sqlite3 shell, as the baseline of the import.
void BM_Sqlite3ShellImportBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Home home;
        const QString db = home.dir.filePath(QStringLiteral("plain.db"));
        state.ResumeTiming();
        // The time includes starting the sqlite3 shell process, so this baseline also pays for
        // process creation.
        QProcess p;
        p.start(
            QStringLiteral("sqlite3"),
            {db, QStringLiteral(".import --csv %1 foods").arg(home.folders.DefaultNutrientDatabasePath())});
        // The wait is bounded at 60 seconds; a timeout or a non-zero exit code marks the run as
        // failed, and the loop still runs its remaining iterations.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            state.SkipWithError("sqlite3 failed");
    }
}
BENCHMARK(BM_Sqlite3ShellImportBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the import's rows alone cost the store: the records an import of the default database
// wrote (foods, servings, folders), written again by one prepared statement in one transaction
// into an empty store of the same layout, with no reading, parsing or look-ups.
void BM_ImportRowsFloor(benchmark::State& state)
{
    // One row of the records table: the db column, the four key columns (each an integer, a text
    // or an empty QVariant), and the props blob.
    struct Row
    {
        qint64 db;
        std::array<QVariant, 4> keys;
        QByteArray props;
    };
    std::vector<Row> rows;
    {
        // The rows are captured once, before any timing, from a real import. The store object is
        // released before sqlite3 opens the same file directly.
        Home home;
        NutrientImport(*home.store, nullptr, nullptr).ImportDefaultDatabase(home.folders);
        home.store.reset();
        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        sqlite3_open(QFile::encodeName(home.folders.StorePath()).constData(), &db);
        // Ordering by oid replays the rows in the order the import inserted them.
        sqlite3_prepare_v2(db, "SELECT db, k1, k2, k3, k4, props FROM records ORDER BY oid", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            r.db = sqlite3_column_int64(st, 0);
            for (int k = 0; k < 4; ++k) {
                // A key column that is neither integer nor text (null, for instance) leaves its
                // QVariant empty, and the insert loop binds that as null.
                switch (sqlite3_column_type(st, 1 + k)) {
                case SQLITE_INTEGER:
                    r.keys[k] = sqlite3_column_int64(st, 1 + k);
                    break;
                case SQLITE_TEXT:
                    r.keys[k] =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1 + k)));
                    break;
                default:
                    break;
                }
            }
            // The blob is copied because the pointer sqlite3_column_blob returns is valid only
            // until the next step of the statement.
            r.props =
                QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 5)), sqlite3_column_bytes(st, 5));
            rows.push_back(r);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The store is opened by the Home and then released, so its file has the records table and
        // is otherwise empty.
        Home home;
        home.store.reset();
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(home.folders.StorePath()).constData(), &db);
        // A negative cache_size is in KiB, so -16384 gives a 16 MiB page cache.
        sqlite3_exec(db, "PRAGMA synchronous=FULL; PRAGMA cache_size=-16384", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_stmt* st = nullptr;
        // All rows go into one transaction, so the timed cost includes a single commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO records(db, k1, k2, k3, k4, props) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                           -1, &st, nullptr);
        for (const Row& r : rows) {
            sqlite3_bind_int64(st, 1, r.db);
            for (int k = 0; k < 4; ++k) {
                const QVariant& v = r.keys[k];
                if (v.typeId() == QMetaType::LongLong)
                    sqlite3_bind_int64(st, 2 + k, v.toLongLong());
                else if (v.typeId() == QMetaType::QString)
                    sqlite3_bind_text(st, 2 + k, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(st, 2 + k);
            }
            // r.props stays alive in rows for the whole step, so the blob is bound with
            // SQLITE_STATIC and is not copied.
            sqlite3_bind_blob(st, 6, r.props.constData(), static_cast<int>(r.props.size()), SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // The reset lets the same prepared statement run again. All six parameters are rebound
            // for every row, so no value carries over from the previous row.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
        // Closing the database is kept out of the measured time.
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ImportRowsFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shared FullHome is used, so every iteration backs up the same year of diary on top of the
// default database.
void BM_BackupAll(benchmark::State& state)
{
    FullHome& home = Full();
    BackupRestore backup(*home.store, home.clock, home.folders.DocumentsDir(), nullptr, nullptr);
    for (auto _ : state) {
        if (!backup.BackupAll())
            state.SkipWithError("backup failed");
    }
}
BENCHMARK(BM_BackupAll)->Unit(benchmark::kMillisecond)->Iterations(5);

// RestoreAll needs a backup set, so one untimed BackupAll runs before the loop. The restores go
// into the shared store that the other benchmarks using Full() also read.
void BM_RestoreAll(benchmark::State& state)
{
    FullHome& home = Full();
    BackupRestore backup(*home.store, home.clock, home.folders.DocumentsDir(), nullptr, nullptr);
    backup.BackupAll();
    for (auto _ : state) {
        if (!backup.RestoreAll())
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreAll)->Unit(benchmark::kMillisecond)->Iterations(5);

// A backup of N entries all on one day, against the same entries spread over days: the time of
// a backup grows with the records, whichever day they lie on.
void BM_BackupEntries(benchmark::State& state)
{
    // range(0) is the number of entries, and a non-zero range(1) puts every entry on day 1.
    const int entries = static_cast<int>(state.range(0));
    const bool oneDay = state.range(1) != 0;
    QTemporaryDir dir;
    FixedClock clock(LocalDateTime{2026, 12, 9, 12, 0, 0, 0});
    auto store = RecordStore::Open(dir.filePath(QStringLiteral("Vellamo.db")), nullptr, nullptr);
    {
        CMealTable meals(*store);
        RecordStore::Batch batch(*store);
        for (int i = 1; i <= entries; ++i) {
            // The table's buffer is reused for every insert, so it is reset first; otherwise
            // fields from the previous entry would carry over.
            EntryRecord& e = meals.Buffer();
            e = EntryRecord();
            e.id = static_cast<quint32>(i);
            // When spread, the day ids run from 1 to 365: i=1 gives day 2, and i=365 gives day 1.
            e.dayId = oneDay ? 1 : static_cast<quint32>(i % 365 + 1);
            // The food ids cycle through 1001..1400.
            e.foodId = static_cast<quint32>(1001 + i % 400);
            e.weight = 120;
            e.servings = 1;
            meals.Insert();
        }
        static_cast<void>(batch.Commit());
    }
    // The backup set is written into the same temporary folder as the store.
    BackupRestore backup(*store, clock, dir.path(), nullptr, nullptr);
    for (auto _ : state) {
        if (!backup.BackupAll())
            state.SkipWithError("backup failed");
    }
    state.counters["entries"] = entries;
}
// The product gives six runs: three entry counts, each on one day and spread over days.
BENCHMARK(BM_BackupEntries)
    ->ArgsProduct({{25000, 50000, 100000}, {1, 0}})
    ->ArgNames({"entries", "oneDay"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

namespace {

// A backup set of about 100 MB (a profile, the default database and a long diary of meals),
// restored by vellamo-cli in a process of its own; the peak resident memory of that process is
// the figure.
void BM_RestoreLargeSetPeakMemory(benchmark::State& state)
{
    // The 100 MB backup set is built once, outside the timed loop.
    Home home;
    FixedClock clock{LocalDateTime{2026, 12, 9, 20, 0, 0, 0}};
    NutrientImport(*home.store, nullptr, nullptr).ImportDefaultDatabase(home.folders);
    {
        CFoodDBDoc doc(*home.store, clock);
        doc.NewProfile();
        doc.OpenDay();
        // This single meal gives ZELMeal.bck one line to use as the template for the rest.
        doc.AddMealEntry(1001, 150, 1, QStringLiteral("slice"), clock.NowFileTime());
    }
    const QString docs = home.folders.DocumentsDir();
    BackupRestore(*home.store, clock, docs, nullptr, nullptr).BackupAll();
    // The store is released before the child process restores into the same home.
    home.store.reset();
    // The one meal line as the pattern of a long diary: its id counts up.
    const QString mealPath = docs + QStringLiteral("/ZELMeal.bck");
    QFile meal(mealPath);
    meal.open(QIODevice::ReadOnly);
    const QByteArray line = meal.readAll();
    meal.close();
    // The search starts after the 6-byte "3,101," prefix, so it finds the comma that ends the id
    // field. For "3,101,1,..." it starts at index 6 and stops at index 7, so rest holds everything
    // from that comma on, including the line end.
    const qsizetype idEnd = line.indexOf(',', QByteArrayLiteral("3,101,").size());
    const QByteArray rest = line.mid(idEnd);
    qint64 setBytes = 0;
    // The sizes of the other six files are added first, so the meal file only grows until the
    // whole set reaches 100,000,000 bytes.
    for (const char* f : {"ZELDiary.bck", "ZELFood.bck", "ZELMeasures.bck", "ZELProfile.bck",
                          "ZELSubfood.bck", "ZELTree.bck"})
        setBytes += QFileInfo(docs + QLatin1Char('/') + QLatin1String(f)).size();
    meal.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    // The loop condition counts bytes already written plus those still pending. The block is
    // flushed each time it passes 1 MiB (1,048,576 bytes), which bounds the memory the generator
    // uses.
    for (quint32 id = 1; setBytes + meal.size() + block.size() < 100LL * 1000 * 1000; ++id) {
        block += "3,101," + QByteArray::number(id) + rest;
        if (block.size() > (1 << 20)) {
            meal.write(block);
            block.clear();
        }
    }
    meal.write(block);
    // After the final write, setBytes holds the size of the whole set, meal file included.
    setBytes += meal.size();
    meal.close();

    long peakKb = 0;
    for (auto _ : state) {
        // posix_spawn gives the child exactly envp, so VELLAMO_HOME is the only variable it sees.
        QByteArray homeVar = "VELLAMO_HOME=" + QFile::encodeName(home.dir.path());
        char* const envp[] = {homeVar.data(), nullptr};
        // VELLAMO_BENCH_CLI measures another build's vellamo-cli on the same set.
        QByteArray cli = qEnvironmentVariableIsSet("VELLAMO_BENCH_CLI") ? qgetenv("VELLAMO_BENCH_CLI")
                                                                        : QByteArray(VELLAMO_CLI_BIN);
        char verb[] = "restore";
        char* const argv[] = {cli.data(), verb, nullptr};
        pid_t pid = 0;
        // posix_spawn does not search PATH, so the cli value must be a path to the executable.
        if (posix_spawn(&pid, cli.constData(), nullptr, nullptr, argv, envp) != 0) {
            state.SkipWithError("vellamo-cli could not start");
            break;
        }
        int status = 0;
        struct rusage usage = {};
        // wait4 collects the child's resource usage. Its ru_maxrss is taken here as kilobytes, the
        // unit Linux reports.
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("restore failed");
        // The largest peak across iterations is kept; this benchmark runs a single iteration.
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["set_MB"] = static_cast<double>(setBytes) / 1e6;
    // Kilobytes are converted to MB: 204,800 KB gives 200 MB.
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_RestoreLargeSetPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
