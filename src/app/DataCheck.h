#pragma once

#include "platform/RecordOid.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class Clock;
class RecordStore;

// What no program of ours writes but a hand-made, mixed or older data set may hold: two foods or
// two entries of a day with one id; two day records of a profile for one date;
// folders whose parent is missing, themselves or inside them; foods that hold themselves. A
// restore refuses such a set; the check of a data file repairs what it finds, losing nothing.
class DataCheck
{
    Q_DECLARE_TR_FUNCTIONS(DataCheck)

public:
    enum class Kind
    {
        DuplicateFood,
        DuplicateEntry,
        DuplicateDay,
        FolderParentMissing,
        FolderCycle,
        CompositeCycle,
    };

    struct Problem
    {
        Kind kind;
        QString text;
        RecordOid oid = 0; // the record to repair
        quint32 id = 0;    // its id (a day's: the day kept, for a day record twice)
        quint32 other = 0; // a composite cycle's closing component
    };

    DataCheck(RecordStore& store, const Clock& clock);

    // The problems of the databases, in the order above; only those of the nutrient database's
    // four when asked.
    std::vector<Problem> Find(bool nutrientOnly);
    // Repairs every problem: a second food or entry of an id gets a new id, the entries
    // of a second day record move to the first, a folder out of the tree moves to Root, and a
    // component that makes a food hold itself is removed. *done lists what was repaired; false
    // when a write failed (nothing of this call is kept then).
    bool Repair(QStringList* done);

private:
    bool Fix(const Problem& p);

    RecordStore& m_store;
    const Clock& m_clock;
};
