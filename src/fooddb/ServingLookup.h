#pragma once

#include "storage/CMeasuresTable.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// A serving size of a food as a user names it, tried in this order: its exact name; its id; its
// whole name in any case; the start of its name or of a word of it in any case ("medium" for
// "1 medium (7\" long)"), when only one serving fits. A serving named "2" is thus found by "2"
// even when another serving of the food has the id 2.
class ServingLookup
{
    Q_DECLARE_TR_FUNCTIONS(ServingLookup)

public:
    enum class Outcome
    {
        Found,
        Ambiguous, // more than one serving fits: the candidates
        NotFound,  // none fits: the candidates are all the food's servings
    };

    struct Result
    {
        Outcome outcome = Outcome::NotFound;
        ServingRecord serving; // when found
        std::vector<ServingRecord> candidates;
        // Why none was taken, with one line per candidate: id, name, grams (tab-separated).
        QString message;
    };

    // Among the servings of one food, in their stored order.
    static Result Find(const std::vector<ServingRecord>& servings, quint32 foodId, const QString& typed);
    static Result Find(CMeasuresTable& measures, quint32 foodId, const QString& typed);
};
