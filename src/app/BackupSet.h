#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <map>

// The backup files of one folder as one set. A new set is written beside the old one
// ("ZELFood.bck.new" ...) and put in its place through a journal: once the list of the new
// files ("Vellamo.bckset.pending") is on disk, the switch is finished by whoever comes next,
// should the program stop halfway; before that, the old set stays whole. The list of the set in
// place ("Vellamo.bckset") names each file with the digest of its records, so a set that was
// mixed, or a file changed since, is refused before a restore keeps anything of it. Backups and
// restores of a folder take its lock and run one at a time.
class BackupSet
{
    Q_DECLARE_TR_FUNCTIONS(BackupSet)

public:
    static constexpr const char* kListName = "Vellamo.bckset";
    static constexpr const char* kPendingName = "Vellamo.bckset.pending";
    static constexpr const char* kLockName = "Vellamo.bckset.lock";

    BackupSet(const QString& folder, const QStringList& fileNames);
    ~BackupSet();
    BackupSet(const BackupSet&) = delete;
    BackupSet& operator=(const BackupSet&) = delete;

    // Takes the folder's lock, waiting a while for another backup or restore to end; false with
    // a message when it does not.
    bool Lock(QString* error);
    // Finishes a switch to a new set that was stopped halfway, and clears what an unfinished
    // backup left; false with a message when the folder refuses.
    bool Recover(QString* error);

    QString Path(const QString& fileName) const;
    QString NewPath(const QString& fileName) const;

    // File names with the digests of their records (BackupFile::Check).
    using Digests = std::map<QString, QByteArray>;

    // Puts the new files (all of them written and read back, with these digests) in place of the
    // old set.
    bool Replace(const Digests& digests, QString* error);
    // Removes the new files of a backup that failed.
    void DiscardNew();
    // Whether files with these digests are the set the list names; a folder without a list (a
    // set made by an older version) passes. On failure *error names the first file that is not.
    bool CheckWhole(const Digests& digests, QString* error) const;
    // Whether the set in place has a list (older versions wrote none), and whether it names the file.
    bool HasList() const;
    bool Lists(const QString& fileName) const;

private:
    bool FinishPending(QString* error);
    bool SyncFolder(QString* error) const;

    QString m_folder;
    QStringList m_fileNames;
    int m_lock = -1;
};
