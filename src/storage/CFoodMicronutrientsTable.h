#pragma once

#include "storage/CRecordTable.h"
#include "storage/Micronutrients.h"

#include <QHash>

#include <vector>

struct FoodMicronutrientsRecord
{
    quint32 id = 0; // the food's id in ZELFood
    MicronutrientValues values;
};

// VellamoNutrients: the vitamins, minerals and other nutrients of a food, per 100 g, beside its
// record in ZELFood. A record holds the food's id, which amounts are known (one bit each, in
// Micronutrient order) and the known amounts, in that order, in one blob: 8 bytes each,
// little-endian. Its line in the backup file holds every amount, 0 where unknown, in a property of
// its own: one layout for every line, as the file needs. A food with no known amount has no
// record. A file made before it reads as every amount unknown; the database is made at the first
// write, so that reading never writes (a read-only file stays usable).
class CFoodMicronutrientsTable : public CRecordTable<FoodMicronutrientsRecord>
{
public:
    static constexpr const char* kName = "VellamoNutrients";
    static constexpr quint32 kTypeId = 1100;
    static constexpr quint16 kKnownProp = 1100;
    // The property of each amount in a backup line, in Micronutrient order.
    static constexpr quint16 kFirstAmountProp = 1101;
    static constexpr int kLinePropertyCount = 2 + kMicronutrientCount;
    // The blob of the known amounts in a stored record.
    static constexpr quint16 kAmountsProp = 1130;
    static_assert(kAmountsProp >= kFirstAmountProp + kMicronutrientCount, "no amount's property");
    static_assert(kMicronutrientCount <= 32, "one bit of kKnownProp per amount");

    explicit CFoodMicronutrientsTable(RecordStore& store);

    using CRecordTable::Load;
    using CRecordTable::Save;

    // Opens the database when it is there; it is made by the first write.
    bool OpenTable() override;
    // Makes the database when absent and opens it; false when the file refuses.
    [[nodiscard]] bool OpenToWrite();
    [[nodiscard]] quint32 NewRecord() override;

    // The food's amounts; all unknown when it has no record.
    MicronutrientValues Load(quint32 foodId);
    // Writes the food's amounts; with none known the record goes.
    [[nodiscard]] bool Save(quint32 foodId, const MicronutrientValues& values);
    // Writes the amounts of the foods `ids`, in that order, which the table is known not to hold,
    // as after RemoveAll: no look-up first, and the database opened once for all of them. All
    // of them or, when a write fails, none.
    [[nodiscard]] bool AddAll(const std::vector<quint32>& ids,
                              const QHash<quint32, MicronutrientValues>& amounts);
    // Removes the food's record (every one, should a damaged file hold two).
    [[nodiscard]] bool Remove(quint32 foodId);
    // Gives the food `to` the amounts of the food `from`.
    [[nodiscard]] bool Copy(quint32 from, quint32 to);
    // Removes every record.
    [[nodiscard]] bool RemoveAll();

    const std::vector<PropVal>& BackupLine(const std::vector<PropVal>& stored) override;
    const std::vector<PropVal>& StoredRecord(const std::vector<PropVal>& line) override;

private:
    // Opens the database should another table have made it since this one was opened.
    bool Opened();
    std::vector<PropVal> Props() const override;
    void FromProps(const RecordReader& r) override;

    std::vector<PropVal> m_converted;
};
