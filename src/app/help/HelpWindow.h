#pragma once

#include <QTextBrowser>

class Registry;

// The help viewer's window: the help at a topic, at the desktop's own scale, in a window that
// keeps its size and closes on Esc and Ctrl+W.
class HelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    // registry may be null: then the window starts at its default size and keeps nothing.
    explicit HelpWindow(Registry* registry, QWidget* parent = nullptr);

    void ShowTopic(const QString& topic);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Registry* m_registry = nullptr;
};
