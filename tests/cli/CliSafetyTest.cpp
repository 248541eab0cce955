// The command line under what a desktop throws at it: other writers at once, a full or failing
// disk, a read-only or damaged file, odd files and odd input.
#include "platform/Clock.h"
#include "storage/CDiaryTable.h"
#include "storage/CMealTable.h"
#include "storage/CProfileTable.h"
#include "storage/CTreeTable.h"
#include "support/CliFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace {

// Returns only the permission bits of the file at path, or 0 when stat fails, so a missing file
// can never compare equal to an expected mode such as 0600.
mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Every test here starts with one profile made through the program, then reads the store file
// straight through the storage tables to check what the commands left behind.
class CliSafetyTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // A fatal assertion in SetUp stops the test when the first profile cannot be made, because
        // the diary commands used below refuse to run without an open profile.
        ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    }

    // Every entry of the store with its day's date and profile.
    struct Stored
    {
        std::vector<quint32> entryIds;
        // A count above 1 for any key means two day records were made for the same date and
        // profile.
        std::map<std::pair<qint64, quint32>, int> daysPerDate; // (date, profile) -> day records
        // Entries per day record id, taken from each meal's dayId; it uses the same keys as
        // energyPerDay, so the two can be compared.
        std::map<quint32, int> entriesPerDay;
        // The energy figure stored in each day record, keyed by that record's id.
        std::map<quint32, double> energyPerDay;
    };

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions compile only in functions
    // returning void. A store that will not open yields an empty Stored, so the callers' counts
    // fail instead of crashing.
    Stored ReadStore()
    {
        Stored s;
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        EXPECT_TRUE(store);
        if (!store)
            return s;
        SystemClock clock;
        CMealTable meals(*store);
        // First and Next give a false oid at the end. Load must run on each record before Buffer
        // is read.
        for (RecordOid o = meals.First(); o; o = meals.Next()) {
            meals.Load();
            s.entryIds.push_back(meals.Buffer().id);
            ++s.entriesPerDay[meals.Buffer().dayId];
        }
        CDiaryTable days(*store, clock);
        for (RecordOid o = days.First(); o; o = days.Next()) {
            days.Load();
            ++s.daysPerDate[{static_cast<qint64>(days.Buffer().date.Ticks()), days.Buffer().profileId}];
            s.energyPerDay[days.Buffer().id] = days.Buffer().values[Nutrient::Energy];
        }
        return s;
    }

    // Writes the bytes into the test's home directory and replaces any earlier file of that name.
    // The QFile closes when it leaves scope, so the bytes are in the file before the returned path
    // reaches the program.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_home.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
};

} // namespace

// All writers of a case start before any is waited on, so they run at once against one store. The
// test then checks that no id was handed out twice, that no entry was lost and that each date has
// exactly one day record.
TEST_F(CliSafetyTest, WritersAtOnceKeepEveryEntryAndOneDayPerDate)
{
    const QStringList dates = {QStringLiteral("2026-12-06"), QStringLiteral("2026-12-07"),
                               QStringLiteral("2026-12-08"), QStringLiteral("2026-12-09")};
    // In the shell case each writer makes 40 / 4 = 10 passes over the four dates, with four
    // program starts a pass, so it adds 40 entries just as a peer writer adds its rounds.
    const struct
    {
        int writers;
        int rounds;
        bool cli; // each round its own vellamo-cli process, else one writer process per writer
    } cases[] = {{2, 500, false}, {3, 500, false}, {2, 40, true}};
    // The store is not reset between cases, so expected accumulates: 2 × 500 = 1000, then 1000 + 3
    // × 500 = 2500, then 2500 + 2 × 40 = 2580.
    int expected = 0;
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < c.writers; ++w) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(Environment());
            if (c.cli) {
                // A shell loop of real program starts, as two scripts of a user would run.
                QString script = QStringLiteral("for i in $(seq %1); do for d in %2; do "
                                                "\"$0\" meal add --date $d --food 7 || exit 1; done; done")
                                     .arg(c.rounds / dates.size())
                                     .arg(dates.join(QLatin1Char(' ')));
                // With sh -c the word after the script becomes $0, so "$0" in the loop starts the
                // CLI binary. "|| exit 1" ends the loop at the first failed start, so the writer's
                // exit code shows the failure.
                p->start(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), script, QStringLiteral(VELLAMO_CLI_BIN)});
            } else {
                p->start(QStringLiteral(STORE_PEER_BIN),
                         QStringList{StorePath(), QStringLiteral("add-meals"), QString::number(c.rounds),
                                     QStringLiteral("7")} +
                             dates);
            }
            writers.push_back(std::move(p));
        }
        // printed covers only this case, while expected is cumulative. Each writer prints one id
        // per line and the set drops repeats, so a size below writers × rounds means two writers
        // got the same id.
        QSet<quint32> printed;
        for (auto& p : writers) {
            // Every writer was started above, so waiting on them in turn does not make them run
            // one after another. The ten-minute limit fails the test instead of hanging it.
            ASSERT_TRUE(p->waitForFinished(600000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
                if (!line.isEmpty())
                    printed.insert(line.toUInt());
        }
        expected += c.writers * c.rounds;
        EXPECT_EQ(printed.size(), c.writers * c.rounds) << "an id was handed out twice";

        const Stored s = ReadStore();
        // Counted over the whole store, so the entries of earlier cases are included.
        EXPECT_EQ(static_cast<int>(s.entryIds.size()), expected);
        EXPECT_EQ(QSet<quint32>(s.entryIds.begin(), s.entryIds.end()).size(), expected) << "duplicate ids";
        // Every id a writer printed must also be in the store, so an entry reported as added but
        // not kept fails here.
        for (quint32 id : printed)
            EXPECT_TRUE(std::find(s.entryIds.begin(), s.entryIds.end(), id) != s.entryIds.end()) << id;
        // Every case uses the same four dates and one profile, so there must be exactly four
        // (date, profile) keys.
        EXPECT_EQ(s.daysPerDate.size(), 4u);
        for (const auto& [key, count] : s.daysPerDate)
            EXPECT_EQ(count, 1) << "two day records for one date";
        // The stored figures of each day count every entry of it (100 kcal a slice).
        for (const auto& [day, entries] : s.entriesPerDay)
            EXPECT_DOUBLE_EQ(s.energyPerDay.at(day), 100.0 * entries) << "day " << day;
    }
}

// Runs each changing command under each fault name, which goes to Cli as its second argument. Each
// run must fail with exit code 1, name the store path and print no success text on either stream,
// and the next check must accept the store.
TEST_F(CliSafetyTest, AFailingDiskIsNeverReportedAsDone)
{
    // One food row under a header line, used by the import verb.
    const QString csv = WriteFile(
        QStringLiteral("three.csv"),
        "h\n9,Fruit,Fresh,Pear,57,0,0,0,0,0,15,10,0,0,3,1,100,medium,178,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    // This backup, made before any fault, gives "restore --yes" a set to restore from.
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const struct
    {
        QStringList args;
    } verbs[] = {
        {Words("meal add --date 2026-12-09 --food 7")},
        {Words("meal quick --date 2026-12-09 --kcal 500 --label Pizza")},
        {Words("exercise add --date 2026-12-09 --activity 3 --minutes 30")},
        {Words("weight set --date 2026-12-09 71.5")},
        {Words("profile new Ben")},
        {{QStringLiteral("import"), csv}},
        {Words("restore --yes")},
    };
    // Four fault names times seven verbs gives 28 faulted runs, and each one is followed by a
    // check run with no fault.
    for (const char* fault : {"full:0", "full:2", "write:1", "sync:0"}) {
        for (const auto& v : verbs) {
            const QString what =
                v.args.join(QLatin1Char(' ')) + QStringLiteral(" with ") + QLatin1String(fault);
            const Result r = Cli(v.args, QString::fromLatin1(fault));
            EXPECT_EQ(r.code, 1) << what.toStdString() << ": " << r.out.toStdString();
            EXPECT_TRUE(r.err.contains(StorePath())) << what.toStdString() << ": " << r.err.toStdString();
            EXPECT_FALSE(r.out.contains(QStringLiteral("added"))) << what.toStdString();
            // A command that fails late must not also report success, either as "added" on
            // standard output or as "finished" on standard error.
            EXPECT_FALSE(r.err.contains(QStringLiteral("finished"))) << what.toStdString();
            // The next start opens the file and its check passes.
            const Result check = Cli(Words("check"));
            EXPECT_EQ(check.code, 0) << what.toStdString() << ": " << check.err.toStdString();
        }
    }
    // Only this case pins the wording of the message. The loop above checks just the exit code,
    // the path and the absence of success text.
    const Result full = Cli(Words("weight set --date 2026-12-09 71.5"), QStringLiteral("full:0"));
    EXPECT_TRUE(full.err.contains(QStringLiteral("the disk is full"))) << full.err.toStdString();
}

TEST_F(CliSafetyTest, AReadOnlyFileRefusesChangesAndStillShowsTheDiary)
{
    // One entry is added before any fault, so the closing count of 1 proves that none of the four
    // refused commands wrote an entry.
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7")).code, 0);
    for (const QStringList& args :
         {Words("meal add --date 2026-12-09 --food 7"), Words("weight set --date 2026-12-09 70"),
          Words("import x.csv"), Words("restore --yes")}) {
        const Result r = Cli(args, QStringLiteral("readonly"));
        EXPECT_EQ(r.code, 1) << args.join(QLatin1Char(' ')).toStdString();
        // Every refusal quotes the store path in this same sentence, whichever change was asked
        // for.
        EXPECT_TRUE(
            r.err.contains(QStringLiteral("Vellamo cannot change its data file \"%1\"").arg(StorePath())))
            << r.err.toStdString();
    }
    // Under the same fault, the reading commands still succeed: the profile list and the day with
    // its one entry of food 7.
    const Result list = Cli(Words("profile list"), QStringLiteral("readonly"));
    EXPECT_EQ(list.code, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, QStringLiteral("id\topen\tname\n1\tyes\tAnna\n"));
    const Result day = Cli(Words("day show --date 2026-12-09"), QStringLiteral("readonly"));
    EXPECT_EQ(day.code, 0) << day.err.toStdString();
    EXPECT_TRUE(day.out.contains(QStringLiteral("Rye bread")));
    EXPECT_EQ(ReadStore().entryIds.size(), 1u);
}

TEST_F(CliSafetyTest, ADamagedPageIsToldAndTheBackupSetIsKept)
{
    // Thirty entries make the file larger than 5 × 4096 = 20480 bytes, which the assertion below
    // needs so that a whole block exists to overwrite from offset 16384.
    for (int i = 0; i < 30; ++i)
        Cli(Words("meal add --date 2026-12-09 --food 7"));
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString set = m_home.filePath(QStringLiteral("Documents/ZELMeal.bck"));
    QFile f(set);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The backup set's bytes before the damage; at the end they must be unchanged.
    const QByteArray before = f.readAll();
    f.close();
    // Every page after the first four overwritten: the records' pages are damaged.
    {
        // The inner block closes db before the program runs, so the overwritten bytes are in the
        // file the program opens.
        QFile db(StorePath());
        ASSERT_TRUE(db.open(QIODevice::ReadWrite));
        ASSERT_GT(db.size(), 5 * 4096);
        for (qint64 page = 4; page * 4096 < db.size(); ++page) {
            db.seek(page * 4096);
            // Fills each 4096-byte block from offset 4 × 4096 = 16384 to the end with the byte
            // 0x5a. If the size is not a multiple of 4096, the last write runs past the old end.
            db.write(QByteArray(4096, '\x5a'));
        }
    }
    // Listing, backing up and checking must each fail with exit code 1 and name the file, and
    // backup must not print its finished message.
    for (const QStringList& args : {Words("profile list"), Words("backup"), Words("check")}) {
        const Result r = Cli(args);
        EXPECT_EQ(r.code, 1) << args.join(QLatin1Char(' ')).toStdString() << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(StorePath())) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Backup is finished!")));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A backup taken from the damaged store would have replaced the set, so its bytes must still
    // match those read before.
    EXPECT_TRUE(f.readAll() == before) << "the backup set was replaced";
}

TEST_F(CliSafetyTest, ImportSaysWhatItDid)
{
    // The columns after the energy, shared by every row below, so the rows differ only in id,
    // folders, name and energy.
    const QByteArray tail = ",0,0,0,0,0,14,10,0,0,2,1,100,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0\n";
    const QString file =
        WriteFile(QStringLiteral("long.csv"), "h\n9,Fruit,Fresh,Pear,57" + tail + "10,Fruit,Fresh,Fig,74" +
                                                  tail + "11,Fruit,Fresh," + QByteArray(70000, 'x') + ",1" +
                                                  tail + "12,Fruit,Fresh,Kiwi,61" + tail);
    Result r = Cli({QStringLiteral("import"), file});
    // Exit code 1 still comes with the count of what was done before the failure, on standard
    // output.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("%1, line 4: a field is longer than 64 KiB.").arg(file)))
        << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2 foods added, 0 updated, 0 skipped\n"));

    // A line without a name is counted, and its folders are made all the same.
    const QString empty = WriteFile(QStringLiteral("empty.csv"), "h\n13,Nuts,Roasted,,600" + tail);
    r = Cli({QStringLiteral("import"), empty});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("0 foods added, 0 updated, 1 skipped\n"));
    auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
    ASSERT_TRUE(store);
    CTreeTable tree(*store);
    QStringList names;
    // Only records whose Load succeeds add their names.
    for (RecordOid o = tree.First(); o; o = tree.Next())
        if (tree.Load())
            names << tree.Buffer().name;
    EXPECT_TRUE(names.contains(QStringLiteral("Nuts")) && names.contains(QStringLiteral("Roasted")))
        << names.join(QLatin1Char(',')).toStdString();
    CFoodTable foods(*store);
    // The count is 2 + pear + fig = 4, so neither the kiwi nor the unnamed nuts row became a food.
    EXPECT_EQ(foods.Count(), 4u); // the two of the fixture and the two before the long field

    // Not a regular file: refused at once.
    r = Cli({QStringLiteral("import"), QStringLiteral("/dev/zero")});
    // A device file is refused by its type with exit code 1.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("not a regular file"))) << r.err.toStdString();
}

TEST_F(CliSafetyTest, TheStoredDayFiguresAreThoseTheDayShows)
{
    // The weight is changed after the exercise is logged. The exercise figure stored for the day
    // must still equal the one day show prints.
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-09 80kg")).code, 0);
    ASSERT_EQ(Cli(Words("exercise add --date 2026-12-09 --activity 3 --minutes 30")).code, 0);
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-09 95kg")).code, 0);
    const QString shown = Cli(Words("day show --date 2026-12-09")).out;
    const QStringList rows = shown.split(QLatin1Char('\n')).filter(QStringLiteral("30 minutes"));
    ASSERT_EQ(rows.size(), 1) << shown.toStdString();
    // Column 2 of the exercise row is its energy, which is printed negative, such as "-294.0".
    const QString energy = rows[0].split(QLatin1Char('\t'))[2].trimmed(); // "-nnn.n"
    // A report runs before the store is read, so the stored figures must still agree after it.
    const Result report = Cli(Words("report --from 2026-12-09 --to 2026-12-09 --type 1"));
    ASSERT_EQ(report.code, 0);
    auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
    ASSERT_TRUE(store);
    SystemClock clock;
    CDiaryTable days(*store, clock);
    // Profile 1 is the one made in SetUp.
    ASSERT_TRUE(days.FindDay(FileTime::FromDate(2026, 12, 9), 1));
    days.Load();
    // The stored weight is the figure given in kg, not converted.
    EXPECT_DOUBLE_EQ(days.Buffer().weight, 95);
    // The stored exercise figure is positive. Negated and printed with one decimal, it must match
    // the text that day show gave.
    EXPECT_EQ(QString::number(-days.Buffer().exercise, 'f', 1), energy);
}

TEST_F(CliSafetyTest, FilesArePrivate)
{
    ::chmod(QFile::encodeName(StorePath()).constData(), 0644);
    ASSERT_EQ(Cli(Words("profile list")).code, 0);
    EXPECT_EQ(ModeOf(StorePath()), 0600u);
    const QString exported = m_home.filePath(QStringLiteral("period.csv"));
    ASSERT_EQ(Cli({QStringLiteral("export-report"), QStringLiteral("--from"), QStringLiteral("2026-12-01"),
                   QStringLiteral("--to"), QStringLiteral("2026-12-09"), exported})
                  .code,
              0);
    // A new exported report and a new backup set must also be created with mode 0600.
    EXPECT_EQ(ModeOf(exported), 0600u);
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    EXPECT_EQ(ModeOf(m_home.filePath(QStringLiteral("Documents/ZELDiary.bck"))), 0600u);
}

TEST_F(CliSafetyTest, ProfileNamesAsTheDialogsTakeThem)
{
    const QString sixtyFour(64, QLatin1Char('n'));
    // A name of exactly 64 characters is accepted; WrongArgumentsWriteNothing refuses 65.
    Result r = Cli({QStringLiteral("profile"), QStringLiteral("new"), sixtyFour});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    r = Cli({QStringLiteral("profile"), QStringLiteral("new"), QStringLiteral("two\nlines")});
    // A line break in the name is a usage error, with exit code 2.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("line ends"))) << r.err.toStdString();
    // The newest profile becomes the open one, so the first now shows "no". The refused name made
    // no third profile.
    EXPECT_EQ(Cli(Words("profile list")).out,
              QStringLiteral("id\topen\tname\n1\tno\tAnna\n2\tyes\t%1\n").arg(sixtyFour));
}
