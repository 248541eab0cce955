#include "BackupRestore.h"

#include "app/BackupSet.h"
#include "app/DataCheck.h"
#include "platform/CrashPoint.h"
#include "platform/IMessageBox.h"
#include "platform/WaitCursorScope.h"
#include "storage/BackupFile.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodMicronutrientsTable.h"
#include "storage/CFoodTable.h"
#include "storage/CMealTable.h"
#include "storage/CMeasuresTable.h"
#include "storage/CProfileTable.h"
#include "storage/CSubFoodTable.h"
#include "storage/CTreeTable.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

// The databases in the order of their files.
struct BackupRestore::Tables
{
    explicit Tables(RecordStore& store, const Clock& clock)
        : diary(store, clock), food(store), meal(store), measures(store), profile(store, clock),
          subFood(store), tree(store), micronutrients(store)
    {
    }
    CDiaryTable diary;
    CFoodTable food;
    CMealTable meal;
    CMeasuresTable measures;
    CProfileTable profile;
    CSubFoodTable subFood;
    CTreeTable tree;
    CFoodMicronutrientsTable micronutrients;

    struct Entry
    {
        CDbTable* table;
        const char* file;
        bool nutrient;
        bool optional = false; // a set made before the file restores without it
    };
    // The files of every database, or of the nutrient database's alone.
    QStringList FileNames(bool nutrientOnly)
    {
        QStringList names;
        for (const Entry& e : All())
            if (!nutrientOnly || e.nutrient)
                names << QString::fromLatin1(e.file);
        return names;
    }
    std::array<Entry, 8> All()
    {
        const auto& f = BackupRestore::kFileNames;
        return {{{&diary, f[0], false},
                 {&food, f[1], true},
                 {&meal, f[2], false},
                 {&measures, f[3], true},
                 {&profile, f[4], false},
                 {&subFood, f[5], true},
                 {&tree, f[6], true},
                 {&micronutrients, BackupRestore::kMicronutrientsFileName, true, true}}};
    }
};

BackupRestore::BackupRestore(RecordStore& store, const Clock& clock, const QString& folder,
                             IMessageBox* messages, IWaitCursor* waitCursor)
    : m_store(store), m_clock(clock), m_folder(folder), m_messages(messages), m_waitCursor(waitCursor)
{
}

QString BackupRestore::FilePath(const QString& fileName) const
{
    return m_folder + QLatin1Char('/') + fileName;
}

bool BackupRestore::BackupAll()
{
    Tables tables(m_store, m_clock);
    BackupSet set(m_folder, tables.FileNames(false));
    QString error;
    bool ok = false;
    {
        WaitCursorScope wait(m_waitCursor);
        BackupSet::Digests digests;
        ok = set.Lock(&error) && set.Recover(&error) && WriteNewSet(tables, set, &digests, &error) &&
             set.Replace(digests, &error);
        if (!ok)
            set.DiscardNew();
    }
    if (m_messages) {
        if (m_store.HasReadFailure())
            m_messages->Tell(m_store.FailureText(), IMessageBox::Icon::Stop);
        else if (!error.isEmpty())
            m_messages->Tell(error, IMessageBox::Icon::None);
        m_messages->Tell(ok ? tr("Backup is finished!")
                            : tr("Error performing backup! Do not restore data before a backup is "
                                 "performed successfully!"),
                         IMessageBox::Icon::None);
    }
    return ok;
}

bool BackupRestore::WriteNewSet(Tables& tables, BackupSet& set, std::map<QString, QByteArray>* digests,
                                QString* error)
{
    {
        // One state of the store for all seven files.
        RecordStore::Snapshot snapshot(m_store);
        for (const Tables::Entry& e : tables.All()) {
            const QString path = set.NewPath(QString::fromLatin1(e.file));
            QFile::remove(path); // a link left there is not written through
            if (!e.table->BackupTo(path, m_messages, error) || m_store.HasReadFailure())
                return false;
            CrashPoint::Reach("backup-file-written");
        }
    }
    // Each new file must read back whole before the old set is given up.
    for (const Tables::Entry& e : tables.All()) {
        qint64 records = 0;
        const QString name = QString::fromLatin1(e.file);
        if (!BackupFile::Check(set.NewPath(name), &records, error, &(*digests)[name]))
            return false;
    }
    return true;
}

bool BackupRestore::Restore(bool all, const QString& failure)
{
    Tables tables(m_store, m_clock);
    BackupSet set(m_folder, tables.FileNames(false));
    QString error;
    bool ok = false;
    {
        WaitCursorScope wait(m_waitCursor);
        // The set must stay one while it is read: no backup runs meanwhile.
        ok = set.Lock(&error) && set.Recover(&error);
        if (ok) {
            // Each file is read once, as its records are written, so that none is ever held in
            // memory whole; all of them go in one transaction, so a file that does not read back
            // whole, or that is not of the same backup as the others, leaves every database as
            // it was.
            RecordStore::Batch batch(m_store);
            BackupSet::Digests digests;
            for (const Tables::Entry& e : tables.All()) {
                if (!all && !e.nutrient)
                    continue;
                const QString name = QString::fromLatin1(e.file);
                // An older set, without the file, without a list or with a list that does not name
                // it (a file another backup left beside it is not of the set): its foods' amounts
                // are unknown. A set whose list names the file and that has lost it is refused.
                const bool listed = set.Lists(name);
                if (e.optional && (!QFileInfo::exists(FilePath(name)) || !listed)) {
                    if (listed) {
                        error = tr("The backup files in %1 cannot be restored: %2 is missing. Nothing was "
                                   "changed.")
                                    .arg(m_folder, FilePath(name));
                        ok = false;
                    } else if (!tables.micronutrients.RemoveAll()) {
                        ok = false;
                    }
                    if (!ok)
                        break;
                    continue;
                }
                // Made by its first write: a file from before it may not hold it yet.
                if (e.table == &tables.micronutrients && !tables.micronutrients.OpenToWrite()) {
                    ok = false;
                    break;
                }
                if (!BackupFile::ReplaceFrom(*e.table, FilePath(name), &error, &digests[name])) {
                    ok = false;
                    break;
                }
                CrashPoint::Reach("restore-file-read");
            }
            ok = ok && set.CheckWhole(digests, &error) && Consistent(all, &error) && batch.Commit();
        }
    }
    if (m_messages) {
        if (!error.isEmpty())
            m_messages->Tell(error, IMessageBox::Icon::None);
        else if (!ok && m_store.HasFailed())
            m_messages->Tell(m_store.FailureText(), IMessageBox::Icon::Stop);
        m_messages->Tell(ok ? tr("Restore is finished!") : failure, IMessageBox::Icon::None);
    }
    return ok;
}

bool BackupRestore::Consistent(bool all, QString* error)
{
    const std::vector<DataCheck::Problem> problems = DataCheck(m_store, m_clock).Find(!all);
    if (problems.empty())
        return true;
    *error = tr("The backup files in %1 cannot be restored: %2. Nothing was changed.")
                 .arg(m_folder, problems.front().text);
    return false;
}

bool BackupRestore::RestoreAll()
{
    return Restore(true, tr("Restore failed! Data might be corrupted! If the program is not working "
                            "correctly then please uninstall and confirm deleting databases when "
                            "asked. Afterwards reinstall the program again."));
}

bool BackupRestore::RestoreNutrientDatabase()
{
    return Restore(false, tr("Restore failed! Data in Vellamo might be corrupted! If Vellamo is not "
                             "working correctly then please uninstall Vellamo and confirm deleting "
                             "databases when asked. Afterwards reinstall Vellamo again."));
}

bool BackupRestore::CheckFolder(const QString& folder, Use use, QString* error)
{
    const bool backup = use == Use::Backup;
    const QString nothing = backup ? tr("nothing was backed up") : tr("nothing was restored");
    const QFileInfo info(folder);
    if (!info.exists())
        *error = tr("The folder %1 does not exist; %2.").arg(folder, nothing);
    else if (!info.isDir())
        *error = tr("%1 is not a folder; %2.").arg(folder, nothing);
    else if (backup && !(info.isWritable() && info.isExecutable()))
        *error = tr("The folder %1 cannot be written; %2.").arg(folder, nothing);
    else if (!(info.isReadable() && info.isExecutable()))
        *error = tr("The folder %1 cannot be read; %2.").arg(folder, nothing);
    else
        return true;
    return false;
}

bool BackupRestore::FindBackup(bool all, QDateTime* written, QString* error)
{
    if (!CheckFolder(m_folder, Use::Restore, error))
        return false;
    Tables tables(m_store, m_clock);
    // A backup stopped after its list of new files is finished by the restore.
    QStringList names = tables.FileNames(!all);
    names << QString::fromLatin1(BackupSet::kPendingName);
    QDateTime newest;
    for (const QString& name : names) {
        const QFileInfo file(FilePath(name));
        if (file.exists() && (!newest.isValid() || file.lastModified() > newest))
            newest = file.lastModified();
    }
    if (!newest.isValid()) {
        *error = tr("There is no backup in %1; nothing was restored.").arg(m_folder);
        return false;
    }
    *written = newest;
    return true;
}

QString BackupRestore::RestoreQuestion(bool all, const QDateTime& written) const
{
    const QString when = written.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return all ? tr("Replace every database (the diaries, profiles, foods, serving sizes, components and "
                    "folders) by the backup of %1 in %2?")
                     .arg(when, m_folder)
               : tr("Replace the nutrient database (the foods, serving sizes, components and folders) by "
                    "the backup of %1 in %2? The diaries and profiles stay as they are.")
                     .arg(when, m_folder);
}
