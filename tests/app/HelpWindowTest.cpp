#include "app/help/HelpWindow.h"
#include "support/GuiFixture.h"

#include <QScrollBar>

// The help viewer as a desktop window: Esc and Ctrl+W close it, it comes back at the size it was
// left at, and the topic asked for is in view.
TEST_F(GuiTest, HelpWindowClosesOnKeysAndKeepsItsSize)
{
    Registry& registry = m_env->TheRegistry();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        HelpWindow window(&registry);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, keys);
        EXPECT_FALSE(window.isVisible()) << keys.toString().toStdString();
    }
    {
        HelpWindow window(&registry);
        window.show();
        window.setGeometry(40, 50, 300, 260);
        window.close();
    }
    HelpWindow window(&registry);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 260));
    window.ShowTopic(QStringLiteral("keys"));
    window.show();
    Shot(&window, QStringLiteral("help-keys"));
    EXPECT_GT(window.verticalScrollBar()->value(), 0);

    // A kept size larger than every screen is not taken.
    window.setGeometry(0, 0, 5000, 4000);
    window.close();
    HelpWindow again(&registry);
    EXPECT_LT(again.height(), 4000);
}
