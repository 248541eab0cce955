#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>

class DataFolders;
class IMessageBox;
class IWaitCursor;
class RecordStore;

// The import of a nutrient database file: 37 columns, a header line, one food per line with its
// folders, values for its reference weight and up to ten serving sizes.
class NutrientImport
{
    Q_DECLARE_TR_FUNCTIONS(NutrientImport)

public:
    static constexpr int kColumns = 37;

    struct Result
    {
        bool opened = false;
        int foods = 0;      // foods written
        int added = 0;      // of them new
        int updated = 0;    // of them already there
        int skipped = 0;    // lines without a name, an id or a reference weight
        int refused = 0;    // lines of new foods that stored components would make hold themselves
        bool stored = true; // false when the store refused the import: none of it was kept
        QString error;      // why the import stopped before the end of the file, naming the line
        QString badLine;    // of it, what is wrong with the line, without what became of the foods
    };

    NutrientImport(RecordStore& store, IMessageBox* messages, IWaitCursor* waitCursor);

    // Foods already there with an id of the file are updated in place, keeping their components.
    // Lines with id 0 or reference weight 0 are skipped and counted. The foods before a bad line stay.
    // A new food that component rows already stored for its id would make hold itself (rows left
    // by a restore or an older version) is refused with a message, as the food editor refuses
    // such a component; the other lines are imported.
    // A line makes its food anew: micronutrients stored for its id before are removed.
    // A file whose header is that of the micronutrient file ("id" and nutrient keys) gives the
    // micronutrients of foods that exist instead: each line sets the amounts of the nutrients the
    // header names (an empty field: unknown) and keeps the others, lines of ids that are no food
    // are skipped and counted, and a bad line keeps nothing of the file.
    Result ImportNutrientFile(const QString& path, bool defaultDatabase);
    // Empties the four databases of the nutrient database and the foods' micronutrients.
    bool RecreateNutrientDatabases();
    // The default database: emptied and imported from the documents folder's Vellamo/Vellamo.csv,
    // with the micronutrients of its foods from the micronutrient file, in the same transaction.
    Result ImportDefaultDatabase(const DataFolders& folders);
    // The micronutrient file of the default database (the program's own by default).
    void SetMicronutrientFile(const QString& path) { m_micronutrientPath = path; }

private:
    Result ImportMicronutrients(const QString& path);
    // Stores the default micronutrient file's amounts of the foods written; false when a write failed.
    bool StoreDefaultMicronutrients(const QSet<quint32>& foods, Result* result);

    RecordStore& m_store;
    IMessageBox* m_messages;
    IWaitCursor* m_waitCursor;
    QString m_micronutrientPath = QStringLiteral(":/VellamoNutrients.csv");
};
