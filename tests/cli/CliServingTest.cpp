// --serving of "meal add": a serving size by its id, its name or the start of a word of it.
#include "storage/CMealTable.h"
#include "support/CliFixture.h"

// Adds three serving sizes to food 7 straight through the store before any CLI command runs. It
// keeps their ids for the cases that name a serving by its id.
class CliServingTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // Beside the fixture's "slice" of 40 g, serving sizes as the default database names them.
        {
            // The table is closed before its store.
            auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
            ASSERT_TRUE(store);
            CMeasuresTable measures(*store);
            const auto add = [&](const char* name, double grams) {
                // NewRecord(7) gives the new record's id; the fields are filled in through Buffer
                // and written by Save.
                const quint32 id = measures.NewRecord(7);
                measures.Buffer().description = QString::fromUtf8(name);
                measures.Buffer().weight = grams;
                EXPECT_TRUE(measures.Save());
                return id;
            };
            m_medium = add("1 medium (7\" to 7-7/8\" long)", 118);
            m_large = add("1 large", 136);
            m_thin = add("Slice, thin", 25);
        }
        ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    }

    // The grams and serving name stored in the entry of that id.
    std::pair<double, QString> Stored(quint32 entryId)
    {
        // Returns a default pair (0 g) when the store will not open, and {-1, empty} when the id
        // is missing or its load fails, so a wrong grams figure shows which failure happened.
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        EXPECT_TRUE(store);
        if (!store)
            return {};
        CMealTable meals(*store);
        if (!meals.FindId(entryId) || !meals.Load())
            return {-1, QString()};
        return {meals.Buffer().weight, meals.Buffer().servingName};
    }

    quint32 m_medium = 0;
    quint32 m_large = 0;
    quint32 m_thin = 0;
};

TEST_F(CliServingTest, AServingByIdNameOrTheStartOfAWordGivesItsGrams)
{
    const QString medium = QStringLiteral("1 medium (7\" to 7-7/8\" long)");
    // The expected grams are the serving's weight times the servings: 25 × 2 = 50 and 118 × 1.5 =
    // 177. "LARGE" shows that case is ignored, and "thin" matches the start of a later word.
    const struct
    {
        QString serving;
        const char* servings; // --servings, or none
        double grams;
        QString name;
    } cases[] = {
        {QString::number(m_large), nullptr, 136, QStringLiteral("1 large")},
        {QString::number(m_thin), "2", 50, QStringLiteral("Slice, thin")},
        {QStringLiteral("slice"), nullptr, 40,
         QStringLiteral("slice")}, // the exact name before "Slice, thin"
        {medium, nullptr, 118, medium},
        {QStringLiteral("medium"), "1.5", 177, medium},
        {QStringLiteral("LARGE"), nullptr, 136, QStringLiteral("1 large")},
        {QStringLiteral("thin"), nullptr, 25, QStringLiteral("Slice, thin")},
    };
    for (const auto& c : cases) {
        // No --date is given, so the entry goes to the program's current day. Only the id printed
        // on standard output is used.
        QStringList args = Words("meal add --food 7 --serving");
        args << c.serving;
        if (c.servings)
            args << QStringLiteral("--servings") << QString::fromLatin1(c.servings);
        const Result r = Cli(args);
        ASSERT_EQ(r.code, 0) << c.serving.toStdString() << ": " << r.err.toStdString();
        // Trimming drops the newline after the printed id.
        const auto [grams, name] = Stored(r.out.trimmed().toUInt());
        EXPECT_DOUBLE_EQ(grams, c.grams) << c.serving.toStdString();
        EXPECT_EQ(name, c.name) << c.serving.toStdString();
    }
}

TEST_F(CliServingTest, AnAmbiguousOrUnknownServingIsRefusedNamingTheCandidates)
{
    // Snapshot taken before all the refusals and compared at the end, so none of them may write.
    const QByteArray before = StoreBytes();
    // Builds an expected listing line. The fixture's slice is matched without this prefix because
    // the test does not know its id.
    const auto line = [](quint32 id, const char* name, const char* grams) {
        return QStringLiteral("\n  %1\t%2\t%3 g")
            .arg(QString::number(id), QString::fromUtf8(name), QString::fromLatin1(grams));
    };
    // "sl" fits "slice" and "Slice, thin" whatever their case, but not "1 large". "1 " fits both
    // names that begin with it, but not "slice". "cup" fits nothing, so all four are listed. For
    // the unknown id, only the first line is checked.
    const struct
    {
        const char* serving;
        const char* first; // the first line of standard error
        QStringList listed;
        QStringList unlisted;
    } cases[] = {
        {"sl",
         "vellamo-cli: \"sl\" fits more than one serving size of food 7; give more of the name, or the id:",
         {line(m_thin, "Slice, thin", "25.0"), QStringLiteral("\tslice\t40.0 g")},
         {QStringLiteral("\t1 large\t")}},
        {"1 ",
         "vellamo-cli: \"1 \" fits more than one serving size of food 7; give more of the name, or the id:",
         {line(m_medium, "1 medium (7\" to 7-7/8\" long)", "118.0"), line(m_large, "1 large", "136.0")},
         {QStringLiteral("\tslice\t")}},
        {"cup",
         "vellamo-cli: Food 7 has no serving size \"cup\"; its serving sizes:",
         {QStringLiteral("\tslice\t40.0 g"), line(m_medium, "1 medium (7\" to 7-7/8\" long)", "118.0"),
          line(m_large, "1 large", "136.0"), line(m_thin, "Slice, thin", "25.0")},
         {}},
        {"99999", "vellamo-cli: Food 7 has no serving size \"99999\"; its serving sizes:", {}, {}},
    };
    for (const auto& c : cases) {
        const Result r = Cli(Words("meal add --food 7 --serving") << QString::fromUtf8(c.serving));
        EXPECT_EQ(r.code, 2) << c.serving;
        // Only the first line of standard error is compared exactly; the listing after it is
        // checked piece by piece.
        EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.first)) << r.err.toStdString();
        for (const QString& l : c.listed)
            EXPECT_TRUE(r.err.contains(l)) << c.serving << ": " << r.err.toStdString();
        for (const QString& l : c.unlisted)
            EXPECT_FALSE(r.err.contains(l)) << c.serving << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.serving;
    }
    // A food without serving sizes says so.
    const Result none = Cli(Words("meal add --food 8 --serving cup"));
    EXPECT_EQ(none.code, 2);
    EXPECT_EQ(none.err.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("vellamo-cli: Food 8 has no serving size \"cup\": it has no serving sizes."));
    EXPECT_EQ(StoreBytes(), before);
}
