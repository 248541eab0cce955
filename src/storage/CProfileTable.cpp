/*
 * Stores diary profiles in ZELProfile and converts a profile's body figures between stored kg/cm
 * and the units it shows. Defaults builds a new profile for a given day, and NewRecord writes one
 * with a fresh id and the clock's date at the time of the call. Props flattens m_rec into a fixed
 * sequence of properties and FromProps reads them back by number; the summary codes travel as text
 * through EncodeSummaryLines and DecodeSummaryLines. Every display helper reads the kMetric flag
 * of m_rec, so it converts for whichever profile m_rec holds.
 */
#include "CProfileTable.h"

#include "platform/NumberText.h"
#include "profile/Units.h"
#include "storage/RecordReader.h"

namespace {

// One default per EnergyShare: more values than kEnergyShareCount would not compile, fewer would
// leave the rest 0.
constexpr std::array<double, kEnergyShareCount> kShareGoalDefaults = {10, 30, 10, 13, 7, 60, 10, 0};
constexpr std::array<qint16, CProfileTable::kMeals> kMealHours = {8, 10, 12, 15, 18, 20};
// Shares of the day's energy for the six meals; they add up to 25+5+30+5+30+5 = 100.
constexpr std::array<qint16, CProfileTable::kMeals> kMealShares = {25, 5, 30, 5, 30, 5};

} // namespace

CProfileTable::CProfileTable(RecordStore& store, const Clock& clock)
    : CRecordTable(store, QStringLiteral("ZELProfile"), 400, {{kIdProp, PropType::UI4}}, kIdProp),
      m_clock(clock)
{
    OpenTable();
}

// Today comes in as an argument rather than from the clock, so only NewRecord consults m_clock.
CProfileTable::Record CProfileTable::Defaults(quint32 id, FileTime today)
{
    Record r;
    r.id = id;
    r.name = QStringLiteral("New profile");
    r.startDate = today.Date();
    r.shareGoals = kShareGoalDefaults;
    r.warningsMask = 66;
    r.filtersMask = 2;
    r.mealOn.fill(1);
    r.mealHour = kMealHours;
    r.mealShare = kMealShares;
    // Only kPlanning is set, so kMetric is off and a new profile shows pounds and inches until
    // that flag is set.
    r.flags = kNewProfileFlags;
    r.summaryLines = kDefaultSummaryLines;
    r.columnOrder = QString::fromLatin1(kDefaultColumnOrder);
    return r;
}

QString CProfileTable::EncodeSummaryLines(const std::array<int, kSummaryLines>& codes)
{
    QString text;
    // Each code fills exactly two characters, right-justified with a space and cut to its first
    // two characters when longer: the defaults 4, 5, 6, 10, 11 give " 4 5 61011", and a code of
    // 123 would be stored as 12.
    for (int code : codes)
        text += QString::number(code).rightJustified(2, QLatin1Char(' '), true);
    return text;
}

std::array<int, CProfileTable::kSummaryLines> CProfileTable::DecodeSummaryLines(const QString& text)
{
    // Codes the text does not reach keep their defaults: a text of length 4 fills codes 0 and 1
    // and leaves 6, 10 and 11 in codes 2 to 4.
    std::array<int, kSummaryLines> codes = kDefaultSummaryLines;
    if (text.isEmpty())
        return codes;
    for (int i = 0; i < kSummaryLines && 2 * i < text.size(); ++i)
        codes[i] = static_cast<int>(NumberText::ToInt(text.mid(2 * i, 2)));
    return codes;
}

std::vector<PropVal> CProfileTable::Props() const
{
    const Record& r = m_rec;
    std::vector<PropVal> p;
    // The pushes below yield 78 entries, matching kPropertyCount, and are not in number order
    // everywhere: fiber 421 comes before sodium 420, and the graph quantities 474 and 475 before
    // the reserved 464 to 472.
    p.reserve(kPropertyCount);
    p.push_back(PropVal::UI4(kIdProp, r.id));
    p.push_back(PropVal::Text(kNameProp, r.name));
    p.push_back(PropVal::R8(kStartWeightProp, r.startWeight));
    p.push_back(PropVal::R8(kTargetWeightProp, r.targetWeight));
    p.push_back(PropVal::R8(kReserved405Prop, r.reserved405));
    p.push_back(PropVal::R8(kHeightProp, r.height));
    p.push_back(PropVal::I2(kGenderProp, r.gender));
    p.push_back(PropVal::I2(kAgeProp, r.age));
    p.push_back(PropVal::R8(kWeeklyLossProp, r.weeklyLoss));
    p.push_back(PropVal::Time(kStartDateProp, r.startDate));
    for (int i = 0; i < 7; ++i) // 411 to 417
        p.push_back(PropVal::R8(kShareGoalProps[i], r.shareGoals[i]));
    p.push_back(PropVal()); // the slot of the absent 418 stays the empty property
    // The goal at the Alcohol index is written under its own entry of kShareGoalProps, after the
    // empty slot.
    p.push_back(PropVal::R8(kShareGoalProps[static_cast<int>(EnergyShare::Alcohol)],
                            r.shareGoals[static_cast<int>(EnergyShare::Alcohol)]));
    p.push_back(PropVal::R8(kFiberGoalProp, r.fiberGoal));
    p.push_back(PropVal::R8(kSodiumGoalProp, r.sodiumGoal));
    p.push_back(PropVal::R8(kCholesterolGoalProp, r.cholesterolGoal));
    p.push_back(PropVal::UI4(kWarningsProp, r.warningsMask));
    p.push_back(PropVal::UI4(kFiltersProp, r.filtersMask));
    for (int i = 0; i < kMeals; ++i)
        p.push_back(PropVal::I2(static_cast<quint16>(kFirstMealOnProp + i), r.mealOn[i]));
    for (int i = 0; i < kMeals; ++i)
        p.push_back(PropVal::I2(static_cast<quint16>(kFirstMealHourProp + i), r.mealHour[i]));
    for (int i = 0; i < kMeals; ++i)
        p.push_back(PropVal::I2(static_cast<quint16>(kFirstMealShareProp + i), r.mealShare[i]));
    p.push_back(PropVal::UI4(kFlagsProp, r.flags));
    for (int i = 0; i < kEnergyShareCount; ++i)
        p.push_back(PropVal::R8(static_cast<quint16>(kFirstAmountGoalProp + i), r.amountGoals[i]));
    for (int i = 0; i < kParams; ++i)
        p.push_back(PropVal::Text(static_cast<quint16>(kFirstParamNameProp + i), r.paramNames[i]));
    for (int i = 0; i < kParams; ++i)
        p.push_back(PropVal::Text(static_cast<quint16>(kFirstParamUnitProp + i), r.paramUnits[i]));
    for (int i = 0; i < kParams; ++i)
        p.push_back(PropVal::R8(static_cast<quint16>(kFirstParamGoalProp + i), r.paramGoals[i]));
    p.push_back(PropVal::I2(kGraphQuantity1Prop, r.graphQuantity[0]));
    p.push_back(PropVal::I2(kGraphQuantity2Prop, r.graphQuantity[1]));
    // Unlike reserved405, which FromProps reads and Props writes back, these nine are always
    // written as 0 and never read.
    for (int i = 0; i < kReservedCount; ++i)
        p.push_back(PropVal::R8(static_cast<quint16>(kFirstReservedProp + i), 0.0));
    p.push_back(PropVal::R8(kUserCaloriesProp, r.userCalories));
    p.push_back(PropVal::Text(kSummaryLinesProp, EncodeSummaryLines(r.summaryLines)));
    p.push_back(PropVal::Text(kColumnOrderProp, r.columnOrder));
    p.push_back(PropVal::Text(kReservedTextProp, QString()));
    return p;
}

quint32 CProfileTable::NewRecord()
{
    // Plain NextId is used, where the meal and serving tables pass an order to NextIdThenReopen;
    // this table is constructed in id order.
    return AddRecord([&] { return NextId(); }, [&](quint32 id) { return Defaults(id, m_clock.Today()); });
}

void CProfileTable::FromProps(const RecordReader& rd)
{
    Record& r = m_rec;
    // Each value is fetched by its property number, so the order Props writes in does not matter
    // here; the 418 slot, the reserved 464 to 472 and 478 are never asked for.
    r.id = rd.UInt(kIdProp);
    r.name = rd.Text(kNameProp);
    r.startWeight = rd.Double(kStartWeightProp);
    r.targetWeight = rd.Double(kTargetWeightProp);
    r.reserved405 = rd.Double(kReserved405Prop);
    r.height = rd.Double(kHeightProp);
    r.gender = static_cast<qint16>(rd.Int(kGenderProp));
    r.age = static_cast<qint16>(rd.Int(kAgeProp));
    r.weeklyLoss = rd.Double(kWeeklyLossProp);
    r.startDate = rd.Time(kStartDateProp);
    for (int i = 0; i < kEnergyShareCount; ++i)
        r.shareGoals[i] = rd.Double(kShareGoalProps[i]);
    r.fiberGoal = rd.Double(kFiberGoalProp);
    r.sodiumGoal = rd.Double(kSodiumGoalProp);
    r.cholesterolGoal = rd.Double(kCholesterolGoalProp);
    r.warningsMask = rd.UInt(kWarningsProp);
    r.filtersMask = rd.UInt(kFiltersProp);
    for (int i = 0; i < kMeals; ++i) {
        r.mealOn[i] = static_cast<qint16>(rd.Int(static_cast<quint16>(kFirstMealOnProp + i)));
        r.mealHour[i] = static_cast<qint16>(rd.Int(static_cast<quint16>(kFirstMealHourProp + i)));
        r.mealShare[i] = static_cast<qint16>(rd.Int(static_cast<quint16>(kFirstMealShareProp + i)));
    }
    r.flags = rd.UInt(kFlagsProp);
    for (int i = 0; i < kEnergyShareCount; ++i)
        r.amountGoals[i] = rd.Double(static_cast<quint16>(kFirstAmountGoalProp + i));
    for (int i = 0; i < kParams; ++i) {
        r.paramNames[i] = rd.Text(static_cast<quint16>(kFirstParamNameProp + i));
        r.paramUnits[i] = rd.Text(static_cast<quint16>(kFirstParamUnitProp + i));
        r.paramGoals[i] = rd.Double(static_cast<quint16>(kFirstParamGoalProp + i));
    }
    r.graphQuantity[0] = static_cast<qint16>(rd.Int(kGraphQuantity1Prop));
    r.graphQuantity[1] = static_cast<qint16>(rd.Int(kGraphQuantity2Prop));
    r.userCalories = rd.Double(kUserCaloriesProp);
    r.summaryLines = DecodeSummaryLines(rd.Text(kSummaryLinesProp));
    r.columnOrder = rd.Text(kColumnOrderProp);
}

double CProfileTable::WeightForDisplay(double kg) const
{
    // Converts with the kMetric flag of m_rec as it stands now, so the same kg gives a different
    // figure before and after the flag changes.
    return Units::KgToShown(kg, m_rec.Has(kMetric));
}

double CProfileTable::WeightFromDisplay(double v) const
{
    return Units::ShownToKg(v, m_rec.Has(kMetric));
}

double CProfileTable::HeightForDisplay() const
{
    return Units::CmToShown(m_rec.height, m_rec.Has(kMetric));
}

double CProfileTable::StartWeightForDisplay() const
{
    return WeightForDisplay(m_rec.startWeight);
}

double CProfileTable::TargetWeightForDisplay() const
{
    return WeightForDisplay(m_rec.targetWeight);
}

double CProfileTable::WeeklyLossForDisplay() const
{
    return WeightForDisplay(m_rec.weeklyLoss);
}

void CProfileTable::SetHeightFromDisplay(double v)
{
    // The shown value is taken in the units the current kMetric flag gives, so set the flag before
    // storing a figure typed in the new units.
    m_rec.height = Units::ShownToCm(v, m_rec.Has(kMetric));
}

void CProfileTable::SetStartWeightFromDisplay(double v)
{
    m_rec.startWeight = WeightFromDisplay(v);
}

void CProfileTable::SetTargetWeightFromDisplay(double v)
{
    m_rec.targetWeight = WeightFromDisplay(v);
}

void CProfileTable::SetWeeklyLossFromDisplay(double v)
{
    m_rec.weeklyLoss = WeightFromDisplay(v);
}
