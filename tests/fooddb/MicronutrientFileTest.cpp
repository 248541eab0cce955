/*
 * Checks the parser that turns CSV text of food ids and per-100 g micronutrient amounts into a map
 * from food id to values. Parse takes bytes and returns success, leaving Error and Foods to be
 * inspected; Read does the same from a path and adds checks on the file itself. Most cases use a
 * fresh object, but one test reuses a single object to show that every call replaces the previous
 * result. An empty field must stay unknown (an empty optional) and never become 0.
 */
#include "fooddb/MicronutrientFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Header with "id" and four nutrient keys. Cases append data lines to it, so each data line needs
// exactly 5 fields.
const QByteArray kHeader = "id,calcium,vitamin-d,omega-3,caffeine\n";

} // namespace

// Good files: what each food's amounts become; an empty field is unknown, never 0.
TEST(MicronutrientFile, ReadsEachFoodsAmountsByTheColumnsOfTheHeader)
{
    // One expectation: the input text, the single food id it must yield, and four amounts, where
    // an empty optional means unknown.
    struct Case
    {
        const char* what;
        QByteArray text;
        quint32 id;
        std::optional<double> calcium, vitaminD, omega3, caffeine;
    };
    // Field order follows the header, not the nutrient order. In "id,caffeine,calcium" with
    // "14209,40,2", caffeine is 40 and calcium is 2, and vitamin D and omega-3 are unknown because
    // they have no column. The byte-order-mark case also expects quoted ids, spaces around " 40 "
    // and CRLF endings to be accepted. 4294967295 is the largest quint32; the next value,
    // 4294967296, is refused below.
    const Case cases[] = {
        {"plain", kHeader + "1001,24,1.5,0.315,0\n", 1001, 24.0, 1.5, 0.315, 0.0},
        {"unknown stays unknown", kHeader + "15076,12,,2.018,\n", 15076, 12.0, {}, 2.018, {}},
        {"no value at all", kHeader + "23999,,,,\n", 23999, {}, {}, {}, {}},
        {"columns in another order, a subset", "id,caffeine,calcium\n14209,40,2\n", 14209, 2.0, {}, {}, 40.0},
        {"a spreadsheet's quotes, spaces, CRLF and byte order mark",
         "\xEF\xBB\xBF\"id\",\"calcium\",vitamin-d,omega-3,caffeine\r\n\"9200\", 40 ,,0.007,\r\n",
         9200,
         40.0,
         {},
         0.007,
         {}},
        {"blank lines left out", "\n" + kHeader + "\n\n4683,,,2.929,\n\n", 4683, {}, {}, 2.929, {}},
        {"the largest id and 100 g in 100 g", "id,omega-3\n4294967295,100\n", 4294967295u, {}, {}, 100.0, {}},
        {"an exponent reads as the number it is", kHeader + "7,1e2,,,\n", 7, 100.0, {}, {}, {}},
        {"a sign, a point without digits before or after it",
         kHeader + "8,+2.5,.75,3.,\n",
         8,
         2.5,
         0.75,
         3.0,
         {}},
    };
    // A fresh object per case, so no food or error carries over from an earlier case.
    for (const Case& c : cases) {
        MicronutrientFile file;
        // ASSERT_* returns from the whole test body, so one failing case stops all the cases after
        // it.
        ASSERT_TRUE(file.Parse(c.text)) << c.what << ": " << file.Error().toStdString();
        EXPECT_TRUE(file.Error().isEmpty()) << c.what;
        ASSERT_EQ(file.Foods().size(), 1) << c.what;
        ASSERT_TRUE(file.Foods().contains(c.id)) << c.what;
        const MicronutrientValues& v = file.Foods()[c.id];
        EXPECT_EQ(v[Micronutrient::Calcium], c.calcium) << c.what;
        EXPECT_EQ(v[Micronutrient::VitaminD], c.vitaminD) << c.what;
        EXPECT_EQ(v[Micronutrient::Omega3], c.omega3) << c.what;
        EXPECT_EQ(v[Micronutrient::Caffeine], c.caffeine) << c.what;
        // Counting every known amount in v.amounts, not just the four checked above, shows that
        // nutrients without a column stay unknown.
        int known = 0;
        for (const auto& a : v.amounts)
            known += a.has_value();
        EXPECT_EQ(known, int(c.calcium.has_value()) + c.vitaminD.has_value() + c.omega3.has_value() +
                             c.caffeine.has_value())
            << c.what << ": a nutrient of no column is unknown";
    }
}

TEST(MicronutrientFile, ReadsEveryLineAndEveryKey)
{
    QByteArray header = "id";
    QByteArray line = "5";
    for (int i = 0; i < kMicronutrientCount; ++i) {
        header += "," + Micronutrients::Key(Micronutrients::At(i)).toUtf8();
        line += "," + QByteArray::number(i + 1) + ".5";
    }
    MicronutrientFile file;
    // QByteArray(kMicronutrientCount, ',') is one comma per nutrient, giving kMicronutrientCount+1
    // fields, which matches the header's id plus all keys.
    ASSERT_TRUE(file.Parse(header + "\n" + line + "\n6" + QByteArray(kMicronutrientCount, ',') + "\n"))
        << file.Error().toStdString();
    ASSERT_EQ(file.Foods().size(), 2);
    for (int i = 0; i < kMicronutrientCount; ++i)
        EXPECT_EQ(file.Foods()[5][Micronutrients::At(i)], i + 1.5) << i;
    // A food whose fields are all empty is still kept, but with no known amount.
    EXPECT_TRUE(file.Foods()[6].IsEmpty());
}

// A bad line is refused with a message naming it, and no food of the file is kept.
TEST(MicronutrientFile, RefusesABadLineNamingIt)
{
    const struct
    {
        QByteArray text;
        const char* error;
    } cases[] = {
        {"", "Line 1: the file is empty; it must begin with the header line \"id,calcium,...\"."},
        {"\n\r\n", "Line 1: the file is empty; it must begin with the header line \"id,calcium,...\"."},
        {"food,calcium\n1,2\n", "Line 1: the first column must be \"id\", not \"food\"."},
        {"1001,24,1.5\n", "Line 1: the first column must be \"id\", not \"1001\"."},
        {"id,calcium,vitamin-x\n", "Line 1: \"vitamin-x\" is not the key of a nutrient."},
        {"id,Calcium\n", "Line 1: \"Calcium\" is not the key of a nutrient."},
        {"id,calcium,\n", "Line 1: \"\" is not the key of a nutrient."},
        {"id,calcium,iron,calcium\n", "Line 1: the column \"calcium\" appears twice."},
        {kHeader + "1,2,3,4,5\n2,2,3,4\n", "Line 3: 4 fields where the header line has 5."},
        {kHeader + "1,2,3,4,5,6\n", "Line 2: 6 fields where the header line has 5."},
        {kHeader + "\n\n1,2,3,4\n", "Line 4: 4 fields where the header line has 5."},
        {kHeader + ",1,,,\n", "Line 2: \"\" is not a food id."},
        {kHeader + "0,1,,,\n", "Line 2: \"0\" is not a food id."},
        {kHeader + "-5,1,,,\n", "Line 2: \"-5\" is not a food id."},
        {kHeader + "12a,1,,,\n", "Line 2: \"12a\" is not a food id."},
        {kHeader + "4294967296,1,,,\n", "Line 2: \"4294967296\" is not a food id."},
        {kHeader + "1001,24,,,\n9,,,,\n1001,25,,,\n", "Line 4: food 1001 is already on line 2."},
        {kHeader + "1,24 mg,,,\n", "Line 2: the calcium amount \"24 mg\" is not a number of mg per 100 g."},
        {kHeader + "1,\"24,5\",,,\n", "Line 2: 6 fields where the header line has 5."},
        {kHeader + "1,,-1,,\n", "Line 2: the vitamin-d amount \"-1\" is not a number of µg per 100 g."},
        {kHeader + "1,,,nan,\n", "Line 2: the omega-3 amount \"nan\" is not a number of g per 100 g."},
        {kHeader + "1,,,,inf\n", "Line 2: the caffeine amount \"inf\" is not a number of mg per 100 g."},
        {kHeader + "1,,,100.5,\n", "Line 2: the omega-3 amount 100.5 g is more than 100 g in 100 g."},
        {kHeader + "1,100001,,,\n", "Line 2: the calcium amount 100001 mg is more than 100 g in 100 g."},
    };
    // Foods must be empty after any refusal, even when good lines came before the bad one, as in
    // the duplicate-1001 case.
    for (const auto& c : cases) {
        MicronutrientFile file;
        EXPECT_FALSE(file.Parse(c.text)) << c.text.toStdString();
        EXPECT_EQ(file.Error(), QString::fromUtf8(c.error)) << c.text.toStdString();
        EXPECT_TRUE(file.Foods().isEmpty()) << c.text.toStdString();
    }
}

// A file read again after a bad one holds only its own foods; a bad one after a good one keeps none.
TEST(MicronutrientFile, EachReadStartsAfresh)
{
    // One object is reused on purpose across three calls.
    MicronutrientFile file;
    ASSERT_TRUE(file.Parse(kHeader + "1,2,,,\n"));
    EXPECT_FALSE(file.Parse(kHeader + "3,x,,,\n"));
    // The refused second text also drops food 1 from the first, successful call.
    EXPECT_TRUE(file.Foods().isEmpty());
    ASSERT_TRUE(file.Parse(kHeader + "4,5,,,\n"));
    EXPECT_TRUE(file.Error().isEmpty());
    // Only food 4 remains; neither the earlier food 1 nor the refused food 3 survives.
    EXPECT_EQ(file.Foods().keys(), QList<quint32>{4});
}

TEST(MicronutrientFile, ReadsAFileAndRefusesWhatIsNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("mine.csv"));
    {
        QFile out(good);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kHeader + "1001,24,1.5,0.315,0\n");
    }
    MicronutrientFile file;
    ASSERT_TRUE(file.Read(good)) << file.Error().toStdString();
    EXPECT_EQ(file.Foods()[1001][Micronutrient::VitaminD], 1.5);

    const QString missing = dir.filePath(QStringLiteral("none.csv"));
    // A missing path fails with its own message and also clears food 1001 read just before.
    EXPECT_FALSE(file.Read(missing));
    EXPECT_EQ(file.Error(), QStringLiteral("The file %1 does not exist.").arg(missing));
    EXPECT_TRUE(file.Foods().isEmpty());

    // A directory exists but is refused as not a regular file.
    EXPECT_FALSE(file.Read(dir.path()));
    EXPECT_EQ(file.Error(), QStringLiteral("The file %1 is not a regular file.").arg(dir.path()));
}
