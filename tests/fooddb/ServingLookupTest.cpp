/*
 * Checks ServingLookup::Find, which picks one serving of a food from typed text, given either a
 * list of ServingRecord or the CMeasuresTable. Matching goes in steps: exact name, then id, then
 * whole name in any case, then the start of a word. The first step that yields one serving wins.
 * Result carries the outcome, the serving when found, otherwise the candidates, and a message
 * listing them with id, name and grams.
 */
#include "fooddb/ServingLookup.h"
#include "storage/CMeasuresTable.h"
#include "support/TestStore.h"

#include <gtest/gtest.h>

namespace {

using Outcome = ServingLookup::Outcome;

// Every serving belongs to food 7, given as id, food, name and grams. Traps include "12", a name
// equal to another serving's id, and "portion", which is on two servings.
const std::vector<ServingRecord> kServings = {
    {12, 7, QStringLiteral("slice"), 40},
    {13, 7, QStringLiteral("1 medium (7\" to 7-7/8\" long)"), 118},
    {14, 7, QStringLiteral("1 large (8\" to 8-7/8\" long)"), 136},
    {15, 7, QStringLiteral("Cup, sliced"), 150},
    {16, 7, QStringLiteral("cup"), 225},
    {17, 7, QStringLiteral("12"), 5}, // a name that is the id of another serving
    {18, 7, QStringLiteral("portion"), 50},
    {19, 7, QStringLiteral("portion"), 60},
};

// Keeps the candidates' order, so each comparison below checks the order as well as the members.
std::vector<quint32> Ids(const std::vector<ServingRecord>& servings)
{
    std::vector<quint32> ids;
    for (const ServingRecord& s : servings)
        ids.push_back(s.id);
    return ids;
}

} // namespace

// "sli" starts a word in both "slice" and "Cup, sliced", so it is ambiguous. "edium" matches only
// inside a word, so it is not found. "+13" is not taken as id 13. "1" starts a word of three
// names, and no serving has id 1. Every not-found result lists all eight servings as candidates.
TEST(ServingLookup, ExactNameThenIdThenWholeNameThenTheStartOfAWord)
{
    const struct
    {
        const char* typed;
        Outcome outcome;
        std::vector<quint32> ids; // the one found, or the candidates
    } cases[] = {
        {"slice", Outcome::Found, {12}},
        {"12", Outcome::Found, {17}}, // the exact name before the id
        {"13", Outcome::Found, {13}},
        {"1 medium (7\" to 7-7/8\" long)", Outcome::Found, {13}},
        {"medium", Outcome::Found, {13}}, // a word of the name
        {"MED", Outcome::Found, {13}},
        {"large", Outcome::Found, {14}},
        {"1 l", Outcome::Found, {14}},
        {"cup", Outcome::Found, {16}},
        {"CUP", Outcome::Found, {16}}, // the whole name in any case before "Cup, sliced"
        {"SLICE", Outcome::Found, {12}},
        {"cup,", Outcome::Found, {15}},
        {"sli", Outcome::Ambiguous, {12, 15}},
        {"1", Outcome::Ambiguous, {13, 14, 17}}, // no serving has the id 1
        {"portion", Outcome::Ambiguous, {18, 19}},
        {"18", Outcome::Found, {18}},
        {"edium", Outcome::NotFound, {12, 13, 14, 15, 16, 17, 18, 19}},
        {"99", Outcome::NotFound, {12, 13, 14, 15, 16, 17, 18, 19}},
        {"", Outcome::NotFound, {12, 13, 14, 15, 16, 17, 18, 19}},
        {"+13", Outcome::NotFound, {12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        const ServingLookup::Result r = ServingLookup::Find(kServings, 7, QString::fromUtf8(c.typed));
        EXPECT_EQ(r.outcome, c.outcome) << c.typed;
        if (c.outcome == Outcome::Found) {
            EXPECT_EQ(std::vector<quint32>{r.serving.id}, c.ids) << c.typed;
            EXPECT_TRUE(r.message.isEmpty()) << c.typed;
        } else {
            // Candidates are compared only when nothing single was found.
            EXPECT_EQ(Ids(r.candidates), c.ids) << c.typed;
        }
    }
}

TEST(ServingLookup, TheMessageListsTheCandidatesWithIdNameAndGrams)
{
    const ServingLookup::Result ambiguous = ServingLookup::Find(kServings, 7, QStringLiteral("sli"));
    // Each candidate line is two spaces, the id, a tab, the name, a tab, then the grams with one
    // decimal and " g".
    EXPECT_EQ(ambiguous.message,
              QStringLiteral("\"sli\" fits more than one serving size of food 7; give more "
                             "of the name, or the id:\n"
                             "  12\tslice\t40.0 g\n"
                             "  15\tCup, sliced\t150.0 g"));
    const ServingLookup::Result unknown = ServingLookup::Find(kServings, 7, QStringLiteral("%1 bowl"));
    // The typed "%1 bowl" must appear verbatim; the %1 is not replaced by anything.
    EXPECT_TRUE(unknown.message.startsWith(
        QStringLiteral("Food 7 has no serving size \"%1 bowl\"; its serving sizes:\n  12\tslice\t40.0 g\n")))
        << unknown.message.toStdString();
    // One newline after the heading plus seven between the eight servings gives 8.
    EXPECT_EQ(unknown.message.count(QLatin1Char('\n')), 8);
    // With no servings at all, the message is a single sentence with no list.
    EXPECT_EQ(ServingLookup::Find({}, 8, QStringLiteral("cup")).message,
              QStringLiteral("Food 8 has no serving size \"cup\": it has no serving sizes."));
}

class ServingLookupStoreTest : public TestStore
{
};

// The servings of the food alone: an id of another food's serving is not one of them.
TEST_F(ServingLookupStoreTest, OnlyTheFoodsOwnServingsAreFound)
{
    CMeasuresTable measures(Store());
    const quint32 slice = measures.NewRecord(7);
    measures.Buffer().description = QStringLiteral("slice");
    measures.Buffer().weight = 40;
    ASSERT_TRUE(measures.Save());
    // A second food's serving, whose id and name prefix could be mistaken for food 7's.
    const quint32 other = measures.NewRecord(8);
    measures.Buffer().description = QStringLiteral("slice, thin");
    measures.Buffer().weight = 20;
    ASSERT_TRUE(measures.Save());

    const ServingLookup::Result byId = ServingLookup::Find(measures, 7, QString::number(slice));
    EXPECT_EQ(byId.outcome, Outcome::Found);
    EXPECT_EQ(byId.serving.weight, 40);
    // "sli" finds a single serving, because "slice, thin" belongs to food 8 and is not considered.
    EXPECT_EQ(ServingLookup::Find(measures, 7, QStringLiteral("sli")).serving.id, slice);
    const ServingLookup::Result foreign = ServingLookup::Find(measures, 7, QString::number(other));
    EXPECT_EQ(foreign.outcome, Outcome::NotFound);
    // An id of food 8's serving counts as not found, and the candidates are food 7's servings
    // only.
    EXPECT_EQ(Ids(foreign.candidates), std::vector<quint32>{slice});
}
