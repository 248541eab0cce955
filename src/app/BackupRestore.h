#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <array>
#include <map>

class BackupSet;
class Clock;
class IMessageBox;
class IWaitCursor;
class RecordStore;

// Backup of every database to files in the documents folder, and the two restores. A restore
// reads and checks every file it needs before any database changes, and replaces the databases
// in one transaction: a missing or damaged file leaves all of them as they were.
class BackupRestore
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)

public:
    // The backup files, in the order they are written.
    static constexpr std::array<const char*, 7> kFileNames = {
        "ZELDiary.bck",   "ZELFood.bck",    "ZELMeal.bck", "ZELMeasures.bck",
        "ZELProfile.bck", "ZELSubfood.bck", "ZELTree.bck"};
    // The foods' micronutrients, written after the seven. A set without it (made before it)
    // restores with every amount unknown.
    static constexpr const char* kMicronutrientsFileName = "VellamoNutrients.bck";

    BackupRestore(RecordStore& store, const Clock& clock, const QString& folder, IMessageBox* messages,
                  IWaitCursor* waitCursor);

    bool BackupAll();
    bool RestoreAll();
    bool RestoreNutrientDatabase();

    enum class Use
    {
        Backup,  // files are written into the folder
        Restore, // files are read from it
    };
    // Whether a folder is there and can be used so; false with a message naming it and saying
    // that nothing was done, when not. A backup makes no folder.
    static bool CheckFolder(const QString& folder, Use use, QString* error);
    // When the backup a restore of every database (all) or of the nutrient database would read was
    // made: the time of its newest file; false with a message when the folder cannot be read or
    // holds none of the files.
    bool FindBackup(bool all, QDateTime* written, QString* error);
    // The question before a restore: what it replaces, by the backup of when, from which folder.
    QString RestoreQuestion(bool all, const QDateTime& written) const;

    // The backup file of a database, e.g. "ZELSubfood.bck" for ZELSubFood.
    QString FilePath(const QString& fileName) const;

private:
    struct Tables;

    bool Restore(bool all, const QString& failure);
    // Whether the records just read hold nothing the program would not write (*error: the first).
    bool Consistent(bool all, QString* error);
    // Writes every database to its new file beside the set in place and reads each back.
    bool WriteNewSet(Tables& tables, BackupSet& set, std::map<QString, QByteArray>* digests, QString* error);

    RecordStore& m_store;
    const Clock& m_clock;
    QString m_folder;
    IMessageBox* m_messages;
    IWaitCursor* m_waitCursor;
};
