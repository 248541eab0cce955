/*
 * Builds the help window, a text browser that opens the bundled help page and closes on Esc or
 * Ctrl+W. With a registry, the constructor restores the window's last place and closeEvent writes
 * it back, both under one key. ShowTopic then scrolls the loaded page to an anchor.
 */
#include "HelpWindow.h"

#include "platform/ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

namespace {
const QString kPlacement = QStringLiteral("Help");
} // namespace

HelpWindow::HelpWindow(Registry* registry, QWidget* parent) : QTextBrowser(parent), m_registry(registry)
{
    setWindowTitle(tr("Vellamo Help"));
    setOpenExternalLinks(true);
    setMinimumSize(240, 200);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    if (!m_registry || !WindowPlacement::Restore(*m_registry, kPlacement, this)) {
        // A page of text beside the program: two thirds of the screen's height.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int height = screen.height() * 2 / 3;
        // The width is four fifths of the height, capped at nine tenths of the screen's width: a
        // 1920 by 1080 screen gives a height of 720 and a width of 576.
        resize(std::min(screen.width() * 9 / 10, height * 4 / 5), height);
        move(screen.center() - rect().center());
    }
    setSource(QUrl(QStringLiteral("qrc:/help/Vellamo.htm")));
}

void HelpWindow::ShowTopic(const QString& topic)
{
    // An empty topic, as main passes when no # was given, leaves the page where setSource put it.
    if (!topic.isEmpty())
        scrollToAnchor(topic);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    if (m_registry)
        WindowPlacement::Keep(*m_registry, kPlacement, this);
    QTextBrowser::closeEvent(event);
}
