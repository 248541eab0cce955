/*
 * Checks the figures that DiaryScreen's summary lines show, against a document holding one
 * profile, one food, and today's meal and exercise entries. The fixture builds and computes that
 * day once per test. Summary then maps each selection code to a label and up to two formatted
 * values with units. SummaryChoices lists the selectable codes in order, and SummaryLines picks
 * lines by the codes kept in the profile.
 */
#include "diary/DiaryScreen.h"

#include "diary/CFoodDBDoc.h"
#include "support/TestStore.h"

#include <set>

namespace {

class DiaryScreenTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        m_doc = std::make_unique<CFoodDBDoc>(Store(), m_clock);
        // In a fresh store the first profile is expected to get id 1.
        ASSERT_EQ(m_doc->NewProfile(), 1u);
        ProfileRecord& p = m_doc->Profile();
        p.startWeight = 80;
        p.userCalories = 2000;
        m_doc->SaveProfile();
        // Per 100 g.
        CFoodTable& foods = m_doc->Foods();
        ASSERT_EQ(foods.NewRecord(1), 1u);
        FoodRecord& f = foods.Buffer();
        f.name = QStringLiteral("Stew");
        f.referenceWeight = 100;
        f.values[Nutrient::Energy] = 250;
        f.values[Nutrient::Protein] = 8;
        f.values[Nutrient::Fat] = 10;
        f.values[Nutrient::Carbohydrate] = 30;
        f.values[Nutrient::Sodium] = 400;
        f.values[Nutrient::Cholesterol] = 20;
        f.values[Nutrient::Fiber] = 5;
        ASSERT_TRUE(foods.Save());
        // The day opened is the clock's today, the same clock whose file time stamps the entries
        // below.
        m_doc->SetCurrentDate(m_clock.Today());
        ASSERT_TRUE(m_doc->OpenDay());
        // Food 1 is the stew saved above; a result of 0 would mean no entry was added.
        ASSERT_NE(m_doc->AddMealEntry(1, 200, 1, QString(), m_clock.NowFileTime()), 0u);
        // 30 minutes of running at 80 kg: 336 kcal.
        ASSERT_NE(m_doc->AddExerciseEntry(0, 30, m_clock.NowFileTime()), 0u);
        // Computed after both entries are in, so the Summary calls read totals that include the
        // meal and the exercise.
        m_doc->ComputeDay(m_doc->Day().id);
    }

    std::unique_ptr<CFoodDBDoc> m_doc;
};

// The expected summary line for one code; a value given as nullptr must be hidden, and its text
// and unit are then not compared.
struct LineCase
{
    int code;
    const char* label;
    const char* first; // nullptr: hidden
    const char* firstUnit;
    const char* second; // nullptr: hidden
    const char* secondUnit;
};

} // namespace

// 200 g of the food: 500 kcal, 16 g protein (13 % of the energy), 20 g fat (37 %), 60 g
// carbohydrate (50 %), 800 mg sodium, 40 mg cholesterol, 10 g fiber; 2000 kcal allowed plus 336
// spent.
TEST_F(DiaryScreenTest, EachSelectionShowsItsFigures)
{
    // The calorie budget is the required 2336 minus the 500 eaten, giving 1836. Code 16 and code
    // -1 lie outside the known codes and must come back as an empty label with both values hidden.
    const LineCase cases[] = {
        {0, "", nullptr, "", nullptr, ""},
        {1, "Food intake:", nullptr, "", "  500", ""},
        {2, "Req'd calories:", nullptr, "", " 2336", ""},
        {3, "Exercises:", nullptr, "", "  336", ""},
        {4, "Cals:", "  500", " /", " 2336", ""},
        {5, "Prot:", "   16", "g", "   13", "%"},
        {6, "Fat:", "   20", "g", "   37", "%"},
        {7, "Satu:", "    0", "g", "    0", "%"},
        {10, "Carb:", "   60", "g", "   50", "%"},
        {11, "Alco:", "    0", "g", "    0", "%"},
        {12, "Sodium:", nullptr, "", "  800", "mg"},
        {13, "Cholesterol:", nullptr, "", "   40", "mg"},
        {14, "Fiber:", nullptr, "", "   10", "g"},
        {15, "Calorie budget:", nullptr, "", " 1836", ""},
        {16, "", nullptr, "", nullptr, ""},
        {-1, "", nullptr, "", nullptr, ""},
    };
    for (const LineCase& c : cases) {
        const DiaryScreen::SummaryLine s = DiaryScreen::Summary(c.code, *m_doc);
        EXPECT_EQ(s.label, QLatin1String(c.label)) << c.code;
        EXPECT_EQ(s.showFirst, c.first != nullptr) << c.code;
        EXPECT_EQ(s.showSecond, c.second != nullptr) << c.code;
        // A hidden value's text is not checked, because it is not shown.
        if (c.first) {
            EXPECT_EQ(s.first, QLatin1String(c.first)) << c.code;
            EXPECT_EQ(s.firstUnit, QLatin1String(c.firstUnit)) << c.code;
        }
        if (c.second) {
            EXPECT_EQ(s.second, QLatin1String(c.second)) << c.code;
            EXPECT_EQ(s.secondUnit, QLatin1String(c.secondUnit)) << c.code;
        }
    }
}

// The options offer exactly the selections the diary shows, each once, in their list order.
TEST_F(DiaryScreenTest, TheOptionsOfferEverySelectionTheDiaryShows)
{
    const std::vector<DiaryScreen::SummaryChoice> choices = DiaryScreen::SummaryChoices();
    std::vector<int> codes;
    for (const DiaryScreen::SummaryChoice& c : choices)
        codes.push_back(c.code);
    // Code 15 comes between 3 and 4 in the list, so list order differs from code order.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(choices.front().text, QString());
    // Index 4 is code 15, as the order above shows.
    EXPECT_EQ(choices[4].text, QStringLiteral("Calorie budget"));
    EXPECT_EQ(choices[5].text, QStringLiteral("Calorie intake/Required calories"));
    EXPECT_EQ(choices.back().text, QStringLiteral("Fiber"));
    std::set<QString> texts;
    // A choice's text is collected so duplicates can be counted, and its code is checked to give a
    // diary line with a label unless it is 0.
    for (const DiaryScreen::SummaryChoice& c : choices) {
        texts.insert(c.text);
        // Every choice but the empty one has a line of its own on the diary.
        EXPECT_EQ(DiaryScreen::Summary(c.code, *m_doc).label.isEmpty(), c.code == 0) << c.code;
    }
    // The set collapses equal texts, so equal sizes mean no two choices share a text.
    EXPECT_EQ(texts.size(), choices.size());
}

TEST_F(DiaryScreenTest, TheLinesFollowTheProfile)
{
    // Set in memory only, without SaveProfile; the 0 in the middle should produce an empty label
    // at that position.
    m_doc->Profile().summaryLines = {15, 0, 12, 4, 1};
    const auto lines = DiaryScreen::SummaryLines(*m_doc);
    const char* labels[] = {"Calorie budget:", "", "Sodium:", "Cals:", "Food intake:"};
    for (int i = 0; i < DiaryScreen::kSummaryLines; ++i)
        EXPECT_EQ(lines[i].label, QLatin1String(labels[i])) << i;
}
