/*
 * Picks one of a food's serving sizes from typed text. Find tries the exact name, then the id,
 * then names or words that start with the text, narrowed by a whole-name match in any case. It
 * returns the serving found, the candidates when several fit, or all servings when none fits, each
 * of the last two with a message that lists them through Lines. The table overload only loads a
 * food's servings and passes them on.
 */
#include "ServingLookup.h"

#include "profile/NumberFormat.h"

#include <QRegularExpression>

namespace {

using Servings = std::vector<ServingRecord>;

template <typename Fits> Servings Matching(const Servings& servings, Fits fits)
{
    Servings found;
    for (const ServingRecord& s : servings)
        if (fits(s))
            found.push_back(s);
    return found;
}

// Whether the typed text, in any case, starts the name or a word of it: "medium" starts a word of
// "1 medium (7\" long)".
bool StartsAWord(const QString& name, const QString& typed)
{
    // Every occurrence is tried, not just the first: for "Minced, cup" and "c", index 3 follows a
    // letter, but index 8 follows a space, so it fits.
    for (qsizetype at = name.indexOf(typed, 0, Qt::CaseInsensitive); at >= 0;
         at = name.indexOf(typed, at + 1, Qt::CaseInsensitive))
        if (at == 0 || !name[at - 1].isLetterOrNumber())
            return true;
    return false;
}

QString Lines(const Servings& servings)
{
    QString lines;
    for (const ServingRecord& s : servings)
        lines += QStringLiteral("\n  %1\t%2\t%3 g")
                     .arg(QString::number(s.id), s.description, FormatFixed(s.weight, 0, 1));
    return lines;
}

} // namespace

ServingLookup::Result ServingLookup::Find(const Servings& servings, quint32 foodId, const QString& typed)
{
    Result r;
    const auto found = [&](const ServingRecord& s) {
        r.outcome = Outcome::Found;
        r.serving = s;
        return r;
    };
    const auto ambiguous = [&](Servings candidates) {
        r.outcome = Outcome::Ambiguous;
        r.candidates = std::move(candidates);
        r.message = tr("\"%1\" fits more than one serving size of food %2; give more of the name, or the id:")
                        .arg(typed, QString::number(foodId)) +
                    Lines(r.candidates);
        return r;
    };
    // Empty text fits nothing and ends in not found, with every serving listed.
    if (!typed.isEmpty()) {
        const Servings exact =
            Matching(servings, [&](const ServingRecord& s) { return s.description == typed; });
        if (exact.size() == 1)
            return found(exact.front());
        if (exact.size() > 1)
            return ambiguous(exact); // two servings of one name: only the id tells them apart
        // Tried only after the exact name, so a serving named "2" wins over id 2. At most nine
        // digits fit in quint32, so toUInt cannot overflow.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
        if (digits.match(typed).hasMatch()) {
            const quint32 id = typed.toUInt();
            for (const ServingRecord& s : servings)
                if (s.id == id)
                    return found(s);
        }
        const Servings starts =
            Matching(servings, [&](const ServingRecord& s) { return StartsAWord(s.description, typed); });
        if (starts.size() == 1)
            return found(starts.front());
        // "cup" in any case is the serving "Cup" even beside "Cup, chopped" and "1 cup".
        const Servings whole = Matching(starts, [&](const ServingRecord& s) {
            return s.description.compare(typed, Qt::CaseInsensitive) == 0;
        });
        if (whole.size() == 1)
            return found(whole.front());
        // Several starts and no single whole-name match are ambiguous; no starts at all fall
        // through to not found.
        if (starts.size() > 1)
            return ambiguous(starts);
    }
    // The outcome stays NotFound, and every serving of the food becomes a candidate.
    r.candidates = servings;
    r.message = servings.empty() ? tr("Food %1 has no serving size \"%2\": it has no serving sizes.")
                                       .arg(QString::number(foodId), typed)
                                 : tr("Food %1 has no serving size \"%2\"; its serving sizes:")
                                           .arg(QString::number(foodId), typed) +
                                       Lines(servings);
    return r;
}

ServingLookup::Result ServingLookup::Find(CMeasuresTable& measures, quint32 foodId, const QString& typed)
{
    Servings servings;
    // A serving whose record fails to load is left out of the candidates.
    for (RecordOid o = measures.FirstOfFood(foodId); o; o = measures.NextOfFood(foodId))
        if (measures.Load())
            servings.push_back(measures.Buffer());
    return Find(servings, foodId, typed);
}
