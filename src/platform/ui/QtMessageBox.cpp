/*
 * Shows a question as a modal QMessageBox at the desktop's scale. Where the platform has no
 * screen, it prints the text to standard error and answers without asking.
 */
#include "QtMessageBox.h"

#include "platform/ui/ScreenZoom.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

bool QtMessageBox::HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

IMessageBox::Result QtMessageBox::Show(const QString& text, Icon icon, Buttons buttons)
{
    if (!HasScreen()) {
        // Nobody can answer: the text is told on standard error and no question is agreed to.
        std::fprintf(stderr, "Vellamo: %s\n", qPrintable(text));
        // A plain Ok box reports Ok, and a box that offers Cancel reports Cancel.
        return buttons == Buttons::Ok ? Result::Ok : Result::Cancel;
    }
    QMessageBox box(m_parent);
    Fill(&box, text, icon, buttons);
    // Any way of closing other than the Ok button, such as Escape, counts as Cancel.
    return box.exec() == QMessageBox::Ok ? Result::Ok : Result::Cancel;
}

void QtMessageBox::Fill(QMessageBox* box, const QString& text, Icon icon, Buttons buttons)
{
    // At the desktop's scale, not the zoom: its icon is sized when it is set.
    ScreenZoom::ShowAtDesktopScale(box);
    box->setWindowTitle(QStringLiteral("Vellamo"));
    box->setText(text);
    switch (icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons != Buttons::Ok) {
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Any Buttons value other than Ok and OkCancel makes Cancel the default, so pressing Enter
        // declines.
        box->setDefaultButton(buttons == Buttons::OkCancel ? QMessageBox::Ok : QMessageBox::Cancel);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    // Called again because the buttons added above are new children that the first call could not
    // reach.
    ScreenZoom::ShowAtDesktopScale(box);
}
