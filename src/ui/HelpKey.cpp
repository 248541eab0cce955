/*
 * Watches key presses across the whole application through an event filter that construction
 * installs and destruction removes. When F1 is pressed on a widget, the filter finds the help
 * topic stored on that widget's window or the nearest owning window. It passes the topic to the
 * opener. F1 is consumed only when a topic is found.
 */
#include "HelpKey.h"

#include "platform/HelpLauncher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr char kTopicProperty[] = "helpTopic";

} // namespace

HelpKey::HelpKey(QObject* parent) : HelpKey(HelpLauncher::OpenHelp, parent) {}

HelpKey::HelpKey(Opener open, QObject* parent) : QObject(parent), m_open(std::move(open))
{
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey()
{
    qApp->removeEventFilter(this);
}

void HelpKey::SetTopic(QWidget* window, const QString& topic)
{
    window->setProperty(kTopicProperty, topic);
}

QString HelpKey::Topic(const QWidget* window)
{
    // Climbs from the widget's window to the window of that window's parent, and so on until a
    // window has no parent.
    for (const QWidget* w = window ? window->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const QString topic = w->property(kTopicProperty).toString();
        if (!topic.isEmpty())
            return topic;
    }
    return QString();
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        !watched->isWidgetType())
        return false;
    const QString topic = Topic(static_cast<QWidget*>(watched));
    if (topic.isEmpty())
        return false;
    m_open(topic);
    // Returning true stops F1 from reaching the widget or any other filter.
    return true;
}
