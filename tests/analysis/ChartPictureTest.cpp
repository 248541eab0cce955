/*
 * Checks ChartPicture::Save for both PNG and SVG. The disk layer is first set to simulate lack of
 * space: the save must fail with the disk-full message and leave no file. A normal save must then
 * produce a file with mode 0600 larger than 100 bytes. A failing save over that file must leave
 * its bytes unchanged. Where a second account can be used, that account must be refused when it
 * opens the file.
 */
#include "analysis/ui/ChartPicture.h"
#include "analysis/CChartCtrl.h"
#include "platform/PrivateFile.h"
#include "support/GuiFixture.h"
#include "support/OtherUser.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

class ChartPictureTest : public GuiTest
{
protected:
    void TearDown() override
    {
        // Resets the simulated disk with -1, the value the test sets before each save that must
        // succeed, so later tests write normally.
        PrivateFile::SimulateDisk(-1);
        GuiTest::TearDown();
    }
};

} // namespace

// A saved picture is its owner's alone, and a full disk leaves none (an earlier one as it was).
TEST_F(ChartPictureTest, IsItsOwnersAloneAndWholeOrNotAtAll)
{
    // The directory is opened to others, so any refusal for the second user can only come from the
    // file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    CChartCtrl chart;
    chart.Create(0, 0, 240, 200);
    for (const char* name : {"chart.png", "chart.svg"}) {
        SCOPED_TRACE(name);
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QString error;
        PrivateFile::SimulateDisk(100);
        EXPECT_FALSE(ChartPicture::Save(chart, path, 2, &error));
        EXPECT_EQ(error, QStringLiteral("No space left on device"));
        EXPECT_FALSE(QFile::exists(path));
        PrivateFile::SimulateDisk(-1);
        ASSERT_TRUE(ChartPicture::Save(chart, path, 2, &error)) << error.toStdString();
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_GT(info.st_size, 100);
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // A second limited disk, this time over an existing picture and at a larger scale.
        PrivateFile::SimulateDisk(100, PrivateFile::Fault::None);
        EXPECT_FALSE(ChartPicture::Save(chart, path, 3, &error));
        PrivateFile::SimulateDisk(-1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        if (OtherUser::Possible()) {
            const QByteArray native = QFile::encodeName(path);
            EXPECT_EQ(OtherUser::Try(OtherUser::kNobody,
                                     [&] {
                                         const int fd = ::open(native.constData(), O_RDONLY);
                                         // 0 means the file opened, 1 means refused with EACCES,
                                         // and 2 means any other failure. Only 1 passes.
                                         return fd >= 0 ? 0 : errno == EACCES ? 1 : 2;
                                     }),
                      1)
                << "a second user could read the picture";
        }
    }
}
