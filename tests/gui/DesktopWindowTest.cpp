#include "app/help/HelpWindow.h"
#include "platform/Registry.h"
#include "platform/ui/ScreenZoom.h"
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

// The main window grows from the screen's own size, and what it was left at is kept for the next
// start, in pixels of the user's scale.
TEST_F(GuiTest, TheMainWindowGrowsAndKeepsItsPlace)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    EXPECT_EQ(Frame().minimumSize(), QSize(240, 320));
    EXPECT_GT(Frame().maximumWidth(), 240);
    Frame().setGeometry(30, 40, 500, 420);
    Frame().close();
    Registry::Key key;
    ASSERT_TRUE(m_env->TheRegistry().OpenKey(Registry::Hive::CurrentUser,
                                             QStringLiteral("Software\\Vellamo\\Window"), &key));
    const int zoom = ScreenZoom::Current();
    for (const auto& [name, value] : {std::pair{"Left", 30}, std::pair{"Top", 40}, std::pair{"Width", 500},
                                      std::pair{"Height", 420}, std::pair{"Maximized", 0}}) {
        quint32 kept = 0;
        EXPECT_TRUE(key.QueryDword(QString::fromLatin1(name), &kept)) << name;
        EXPECT_EQ(kept, static_cast<quint32>(name == std::string("Maximized") ? value : value * zoom))
            << name;
    }
}
