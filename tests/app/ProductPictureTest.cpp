/*
 * Checks the drawing calls that ProductPicture makes on a RecordingSurface. The surface keeps each
 * call as a line of text, such as "line x1,y1 x2,y2" or "rect x,y wxh". The tests pick calls out
 * by prefix with Matching, and use Calls to check which call comes first or last. They cover the
 * start view at its designed width of 240, the same view at a larger width, and a picture cut at a
 * given height.
 */
#include "app/ProductPicture.h"
#include "support/RecordingSurface.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ProductPicture, StartViewIsThePictureBetweenTwoLines)
{
    RecordingSurface s;
    ProductPicture::PaintStartView(s);
    EXPECT_EQ(s.Matching(QStringLiteral("line 0,")),
              (QStringList{QStringLiteral("line 0,0 240,0"), QStringLiteral("line 0,180 240,180")}));
    // The lines come last, over the picture; nothing reaches past 240 x 280.
    EXPECT_EQ(s.Calls().last(), QStringLiteral("line 0,180 240,180"));
    // Captures x, y, width and height, so that each rectangle's right edge can be held to 240 and
    // its bottom edge to 280.
    const QRegularExpression rect(QStringLiteral("^rect (\\d+),(\\d+) (\\d+)x(\\d+)$"));
    for (const QString& c : s.Matching(QStringLiteral("rect"))) {
        const auto m = rect.match(c);
        ASSERT_TRUE(m.hasMatch()) << c.toStdString();
        EXPECT_LE(m.captured(1).toInt() + m.captured(3).toInt(), 240) << c.toStdString();
        EXPECT_LE(m.captured(2).toInt() + m.captured(4).toInt(), 280) << c.toStdString();
    }
}

TEST(ProductPicture, ACutPictureStopsAtItsHeight)
{
    RecordingSurface s;
    // At a height of 100, the drawing is clipped to 240x100, draws no text, and ends by lifting
    // the clip.
    ProductPicture::Draw(s, 100, false);
    EXPECT_TRUE(s.Matching(QStringLiteral("text")).isEmpty());
    EXPECT_EQ(s.Calls().first(), QStringLiteral("clip 0,0 240x100"));
    EXPECT_EQ(s.Calls().last(), QStringLiteral("noclip"));
}

// In a wider view the sky and both lines run across it and the mark and caption move to its middle.
TEST(ProductPicture, AWiderStartViewHasThePictureInItsMiddle)
{
    RecordingSurface designed;
    ProductPicture::PaintStartView(designed);
    RecordingSurface wide;
    ProductPicture::PaintStartView(wide, 1000);
    EXPECT_EQ(wide.Matching(QStringLiteral("line 0,")),
              (QStringList{QStringLiteral("line 0,0 1000,0"), QStringLiteral("line 0,180 1000,180")}));
    // A rectangle at x 0 whose captured width is 1000 counts as a band across the whole view.
    const QRegularExpression rect(QStringLiteral("^rect 0,(\\d+) (\\d+)x(\\d+)$"));
    int across = 0;
    for (const QString& c : wide.Matching(QStringLiteral("rect 0,"))) {
        const auto m = rect.match(c);
        across += m.hasMatch() && m.captured(2).toInt() == 1000 ? 1 : 0;
    }
    // Every rectangle at x 0 in the designed view must become a full-width band.
    EXPECT_EQ(across, designed.Matching(QStringLiteral("rect 0,")).size()) << "every band across the width";
    // The caption 380 pixels to the right: (1000 - 240) / 2.
    QStringList texts = designed.Matching(QStringLiteral("text"));
    QStringList moved = wide.Matching(QStringLiteral("text"));
    ASSERT_EQ(texts.size(), 2);
    ASSERT_EQ(moved.size(), 2);
    // The designed caption sits at 70,124 and 58,152, and adding 380 gives 450 and 438.
    EXPECT_TRUE(moved[0].startsWith(QStringLiteral("text 450,124"))) << moved[0].toStdString();
    EXPECT_TRUE(moved[1].startsWith(QStringLiteral("text 438,152"))) << moved[1].toStdString();
}
