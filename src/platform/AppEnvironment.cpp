/*
 * Builds the environment each executable works from: clock and folders are taken from the process
 * environment, the folders are made and the record store opened, and the object is built only when
 * every step succeeds. Its registry is bound to the two registry files of the data folder. Open
 * prepares the folders and installs the default nutrient database before opening the store.
 * OpenToRead creates nothing of the user's; when the data file is absent, it opens a fresh store
 * in a temporary folder that the environment then owns. Any failure returns null, with the message
 * in *error.
 */
#include "AppEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The registry gets the current-user file (false) and the local-machine file (true); resolving
// them may rename an older file in the data folder.
AppEnvironment::AppEnvironment(const DataFolders& folders, std::unique_ptr<Clock> clock,
                               std::unique_ptr<RecordStore> store)
    : m_folders(folders), m_clock(std::move(clock)),
      m_registry(folders.RegistryPath(false), folders.RegistryPath(true)), m_store(std::move(store))
{
}

std::unique_ptr<AppEnvironment> AppEnvironment::Open(QString* error)
{
    std::unique_ptr<Clock> clock = Clock::FromEnvironment(error);
    if (!clock)
        return nullptr;
    return Open(DataFolders::FromEnvironment(), std::move(clock), error);
}

std::unique_ptr<AppEnvironment> AppEnvironment::Open(const DataFolders& folders, std::unique_ptr<Clock> clock,
                                                     QString* error)
{
    // The folders are made first, so the store path's folder exists when the store is opened.
    if (!folders.EnsureExists(error))
        return nullptr;
    // Without it the first import says the file cannot be opened; the diary works all the same.
    InstallDefaultDatabase(folders, nullptr);
    RecordStore::OpenError code = RecordStore::OpenError::None;
    std::unique_ptr<RecordStore> store = RecordStore::Open(folders.StorePath(), &code, error);
    if (!store)
        return nullptr;
    return std::unique_ptr<AppEnvironment>(new AppEnvironment(folders, std::move(clock), std::move(store)));
}

std::unique_ptr<AppEnvironment> AppEnvironment::OpenToRead(QString* error)
{
    std::unique_ptr<Clock> clock = Clock::FromEnvironment(error);
    if (!clock)
        return nullptr;
    DataFolders folders = DataFolders::FromEnvironment();
    std::unique_ptr<QTemporaryDir> scratch;
    // Only a data file that is not there at all reads as an empty diary: a link to nothing or a
    // folder that is a file is told, as opening it to write would.
    const QFileInfo data(folders.StorePath());
    const QFileInfo folder(data.absolutePath());
    if (folder.exists() && !folder.isDir()) {
        *error = tr("The data folder \"%1\" is a file, not a folder.").arg(folder.filePath());
        return nullptr;
    }
    if (!data.exists() && !data.isSymLink()) {
        scratch = std::make_unique<QTemporaryDir>();
        if (!scratch->isValid()) {
            *error = tr("No scratch folder can be made: %1").arg(scratch->errorString());
            return nullptr;
        }
        // From here every path points into the scratch folder, so the store opened below leaves
        // the real data folder untouched.
        folders = DataFolders::ForHome(scratch->path());
    }
    std::unique_ptr<RecordStore> store = RecordStore::Open(folders.StorePath(), nullptr, error);
    if (!store)
        return nullptr;
    std::unique_ptr<AppEnvironment> env(new AppEnvironment(folders, std::move(clock), std::move(store)));
    // Moved in after construction. The header declares m_scratch first, so it is destroyed last,
    // after the store opened inside it.
    env->m_scratch = std::move(scratch);
    return env;
}

bool AppEnvironment::InstallDefaultDatabase(const DataFolders& folders, QString* error)
{
    const QString target = folders.DefaultNutrientDatabasePath();
    if (QFileInfo::exists(target))
        return true;
    QFile source(QStringLiteral(":/Vellamo.csv"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!source.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        out.write(source.readAll()) != source.size() || !out.commit()) {
        if (error)
            *error = tr("The default nutrient database cannot be written to \"%1\".").arg(target);
        return false;
    }
    return true;
}
