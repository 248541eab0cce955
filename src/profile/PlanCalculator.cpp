/*
 * Estimates a profile's weight on any day and its daily calorie need from diary records read
 * through m_diary, which holds one current day in its buffer. Seek must run before each read
 * because it moves that shared position. NeighbourWeights and RequiredCalories move it many times,
 * so a buffer read before them is no longer current. WeightOnDay draws a straight line between
 * recorded weights or the start weight. RequiredCalories uses the user's own figure first, then
 * recent intake and weight change, then Harris-Benedict.
 */
#include "PlanCalculator.h"

#include "profile/DateRules.h"
#include "profile/EnergyRules.h"

PlanCalculator::PlanCalculator(RecordStore& store, const Clock& clock) : m_clock(clock), m_diary(store, clock)
{
}

bool PlanCalculator::Seek(const ProfileRecord& profile, FileTime day)
{
    // This is set before every seek, so the buffer reflects this profile's companion-exercises
    // flag.
    m_diary.SetUseCompanionExercises(profile.Has(CProfileTable::kCompanionExercises));
    return m_diary.SeekDay(day.Date(), profile.id);
}

double PlanCalculator::StoredWeightOnDay(const ProfileRecord& profile, FileTime day)
{
    // 0 stands for no record on that day.
    return Seek(profile, day) ? m_diary.Buffer().weight : 0.0;
}

PlanCalculator::Neighbours PlanCalculator::NeighbourWeights(const ProfileRecord& profile, FileTime day)
{
    Neighbours result;
    const quint32 id = profile.id;
    if (!Seek(profile, day))
        return result;
    // Steps one day at a time from the current position, skipping records whose weight
    // IsValidWeight rejects.
    auto walk = [&](bool backward) -> std::optional<Point> {
        while (backward ? m_diary.PreviousDayOfProfile(id) : m_diary.NextDayOfProfile(id)) {
            if (IsValidWeight(m_diary.Buffer().weight))
                return Point{m_diary.Buffer().date, m_diary.Buffer().weight};
        }
        return std::nullopt;
    };
    result.p1 = walk(true);
    // The search for p0 starts 13 days before p1, so any p0 found lies at least 14 days before p1.
    if (result.p1 && Seek(profile, AddDays(result.p1->date, -13)))
        result.p0 = walk(true);
    // Seeks back to the day itself, because the backward walks moved the position.
    if (Seek(profile, day))
        result.n = walk(false);
    return result;
}

double PlanCalculator::WeightOnDay(const ProfileRecord& profile, FileTime day)
{
    // Held for the whole calculation, including the nested seeks in NeighbourWeights.
    RecordStore::Snapshot snapshot(m_diary.Store());
    day = day.Date();
    if (!Seek(profile, day))
        return profile.startWeight;
    if (IsValidWeight(m_diary.Buffer().weight))
        return m_diary.Buffer().weight;

    const Neighbours nb = NeighbourWeights(profile, day);
    const Point start{profile.startDate, profile.startWeight};
    Point a;
    Point b;
    // A later weight is paired with the previous one, or with the start. With no later weight, the
    // line through the last two earlier weights is extended: 80 kg on day 0 and 78 kg on day 14
    // give 77 kg on day 21.
    if (nb.n) {
        a = nb.p1 ? *nb.p1 : start;
        b = *nb.n;
    } else if (nb.p1) {
        a = nb.p0 ? *nb.p0 : start;
        b = *nb.p1;
    } else {
        return profile.startWeight;
    }
    const qint64 span = DaysBetween(b.date, a.date);
    // Two points on the same day would divide by zero, so the later point's weight is used.
    if (span == 0)
        return b.weight;
    return a.weight +
           (b.weight - a.weight) * static_cast<double>(DaysBetween(day, a.date)) / static_cast<double>(span);
}

double PlanCalculator::RequiredCalories(const ProfileRecord& profile, FileTime day)
{
    // A positive own figure is used directly.
    if (profile.userCalories > 0)
        return profile.userCalories;
    RecordStore::Snapshot snapshot(m_diary.Store());
    day = day.Date();
    if (profile.Has(CProfileTable::kCaloriesFromIntake)) {
        double sum = 0.0;
        int counted = 0;
        bool stopped = false;
        // Goes through the 14 days before the day, newest first. A day without a record is skipped
        // but not counted, and a day with no energy stops the loop, so all 14 days must have
        // energy.
        for (int i = 1; i <= Energy::kIntakeDays && !stopped; ++i) {
            if (!Seek(profile, AddDays(day, -i)))
                continue;
            const double intake = m_diary.Buffer().values[Nutrient::Energy];
            if (intake > 0) {
                sum += intake;
                ++counted;
            } else {
                stopped = true;
            }
        }
        if (!stopped && counted == Energy::kIntakeDays) {
            const double change =
                WeightOnDay(profile, day) - WeightOnDay(profile, AddDays(day, -Energy::kIntakeDays));
            // The average intake is corrected by the energy of the weight change: 28,000 kcal over
            // 14 days with a 1 kg loss gives (28000 + 7000) / 14 = 2500.
            return (sum - Energy::kKcalPerKgBodyWeight * change) * (1.0 / Energy::kIntakeDays);
        }
    }
    // This fallback uses the clock's today for the weight, not the requested day.
    const double weight = WeightOnDay(profile, m_clock.Today());
    return HarrisBenedictRequirement(profile, weight);
}
