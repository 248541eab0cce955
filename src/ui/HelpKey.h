#pragma once

#include <QObject>

#include <functional>

class QWidget;

// F1 anywhere in the program opens the help at the topic of the window it was pressed in. One
// filter on the application serves every window; a window names its topic with SetTopic.
class HelpKey : public QObject
{
    Q_OBJECT

public:
    // What opens a topic: the help viewer, or a recorder in tests.
    using Opener = std::function<void(const QString& topic)>;

    explicit HelpKey(QObject* parent = nullptr);
    // The last key made is asked first, so one made later takes F1 from the program's own.
    explicit HelpKey(Opener open, QObject* parent = nullptr);
    ~HelpKey() override;

    // The topic ("#views_graphs") F1 opens in that window; empty for none.
    static void SetTopic(QWidget* window, const QString& topic);
    // The topic F1 opens in a window: its own, else that of the window it was opened over (a
    // question or a file chooser helps with what its owner does); empty when none has one.
    static QString Topic(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Opener m_open;
};
