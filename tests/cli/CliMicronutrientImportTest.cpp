// The import of a file of foods' micronutrients from the command line.
#include "storage/CFoodMicronutrientsTable.h"
#include "support/CliFixture.h"

#include <QFile>

namespace {

class CliMicronutrientImportTest : public CliTest
{
protected:
    QString Write(const QByteArray& lines)
    {
        QByteArray header = "id";
        for (int i = 0; i < kMicronutrientCount; ++i)
            header += ',' + Micronutrients::Key(Micronutrients::At(i)).toLatin1();
        const QString path = m_home.filePath(QStringLiteral("amounts.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(header + '\n' + lines);
        return path;
    }

    MicronutrientValues Stored(quint32 food)
    {
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        return store ? CFoodMicronutrientsTable(*store).Load(food) : MicronutrientValues();
    }
};

// 26 empty fields after calcium and copper: every other amount unknown.
const QByteArray kRest = QByteArray(26, ',');

} // namespace

TEST_F(CliMicronutrientImportTest, AFileOfTheFormatGivesTheAmountsOfFoodsThatExist)
{
    const Result r =
        Cli({QStringLiteral("import"), Write("7,24.5,0.25" + kRest + "\n99,1,1" + kRest + "\n")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("0 foods added, 1 updated, 1 skipped\n"));
    MicronutrientValues expected;
    expected[Micronutrient::Calcium] = 24.5;
    expected[Micronutrient::Copper] = 0.25;
    EXPECT_EQ(Stored(7), expected);
    EXPECT_TRUE(Stored(99).IsEmpty());

    // A bad line is told and nothing of the file is kept, the lines before it neither.
    const Result bad = Cli({QStringLiteral("import"), Write("8,3" + kRest + ",\n7,x" + kRest + ",\n")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Line 3: the calcium amount \"x\" is not a number")))
        << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Nothing of the file was imported.")))
        << bad.err.toStdString();
    EXPECT_EQ(bad.out, QStringLiteral("0 foods added, 0 updated, 0 skipped\n"));
    EXPECT_EQ(Stored(7), expected);
    EXPECT_TRUE(Stored(8).IsEmpty());
}
