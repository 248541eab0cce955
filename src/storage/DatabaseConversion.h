#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class Clock;
class IMessageBox;
class IWaitCursor;
class RecordStore;

// Brings databases of earlier versions to the current format, once, at start-up: the 2.0
// conversion (numbers kept as text become doubles, records get their full property set), the
// folder tree's 3.1 conversion (no stored Root, two folder levels) and the repair of duplicate
// folder ids. Each check does its work at most once; its own check no longer fires afterwards.
class DatabaseConversion
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseConversion)

public:
    static constexpr int kMaxFolders = 2048;
    static constexpr int kMaxProfiles = 256;

    DatabaseConversion(RecordStore& store, const Clock& clock, IMessageBox* messages,
                       IWaitCursor* waitCursor);

    // The three checks in their order; true when any of them converted something.
    bool Run();
    bool ConvertTo20();
    bool ConvertTreeTo31();
    bool RepairTree();
    // False when a write failed: the tree is left as it was.
    [[nodiscard]] bool RebuildTree();
    // Whether a conversion or repair was needed but could not be written (it is rolled back).
    bool Failed() const { return m_failed; }

private:
    bool ConvertFoods();
    bool ConvertComponents();
    bool ConvertDays();
    bool ConvertEntries();
    bool ConvertServings();
    bool ConvertProfiles();

    RecordStore& m_store;
    const Clock& m_clock;
    IMessageBox* m_messages;
    IWaitCursor* m_waitCursor;
    bool m_failed = false;
};
