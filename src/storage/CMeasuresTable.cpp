/*
 * Keeps each food's serving sizes in ZELMeasures and answers look-ups of one serving by its id.
 * FromProps and LoadServing share Read to turn properties into a ServingRecord. ServingWeight,
 * ServingName and LoadServing all go through ReadServing, which puts the handle in id order only
 * for the look-up and then back in the order it had.
 */
#include "CMeasuresTable.h"

#include "storage/RecordReader.h"

CMeasuresTable::CMeasuresTable(RecordStore& store)
    : CRecordTable(store, QStringLiteral("ZELMeasures"), 700,
                   {{kIdProp, PropType::UI4}, {kFoodProp, PropType::UI4}}, kFoodProp)
{
    OpenTable();
}

std::vector<PropVal> CMeasuresTable::Props() const
{
    return {PropVal::UI4(kIdProp, m_rec.id), PropVal::UI4(kFoodProp, m_rec.foodId),
            PropVal::Text(kDescriptionProp, m_rec.description), PropVal::R8(kWeightProp, m_rec.weight)};
}

quint32 CMeasuresTable::NewRecord(quint32 foodId)
{
    // The order is read before the add, so NextIdThenReopen is given whatever order the handle has
    // at this moment.
    const quint16 order = m_handle.SortProperty();
    return AddRecord([&] { return NextIdThenReopen(order); },
                     [&](quint32 id) {
                         // Only id and foodId are set; description stays empty and weight 0.0,
                         // from ServingRecord's defaults.
                         Record r;
                         r.id = id;
                         r.foodId = foodId;
                         return r;
                     });
}

namespace {

// The brace list follows ServingRecord's field order; id and foodId are both quint32, so swapping
// those two fields in the struct would still compile and mix them up.
ServingRecord Read(const RecordReader& r)
{
    return {r.UInt(CMeasuresTable::kIdProp), r.UInt(CMeasuresTable::kFoodProp),
            r.Text(CMeasuresTable::kDescriptionProp), r.Double(CMeasuresTable::kWeightProp)};
}

} // namespace

void CMeasuresTable::FromProps(const RecordReader& r)
{
    m_rec = Read(r);
}

RecordOid CMeasuresTable::FirstOfFood(quint32 foodId)
{
    return FirstWith(PropVal::UI4(kFoodProp, foodId));
}

RecordOid CMeasuresTable::NextOfFood(quint32 foodId)
{
    return NextWith(PropVal::UI4(kFoodProp, foodId));
}

bool CMeasuresTable::ReadServing(quint32 servingId, std::vector<PropVal>* props)
{
    // A table kept in id order stays so; one in another order comes back to it.
    const quint16 order = m_handle.SortProperty();
    if (order != kIdProp)
        Reopen(kIdProp);
    // Serving id 0 gives false without a search, and ReadCurrent runs only after FindId has
    // succeeded.
    const bool found = servingId != 0 && FindId(servingId) && ReadCurrent(props);
    // found is computed before this step, so the order is put back on failure too; an early return
    // would leave the handle in id order.
    if (order != kIdProp)
        Reopen(order);
    return found;
}

double CMeasuresTable::ServingWeight(quint32 servingId)
{
    std::vector<PropVal> props;
    // A missing serving and a stored weight of 0 both give 0.0 here; LoadServing is the call that
    // tells them apart.
    return ReadServing(servingId, &props) ? RecordReader(props).Double(kWeightProp) : 0.0;
}

QString CMeasuresTable::ServingName(quint32 servingId)
{
    std::vector<PropVal> props;
    return ReadServing(servingId, &props) ? RecordReader(props).Text(kDescriptionProp) : QString();
}

bool CMeasuresTable::LoadServing(quint32 servingId, ServingRecord* serving)
{
    std::vector<PropVal> props;
    if (!ReadServing(servingId, &props))
        return false;
    *serving = Read(RecordReader(props));
    return true;
}
