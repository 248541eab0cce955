/*
 * Runs a modal Qt file dialog for saving or opening one file and returns the first path chosen, or
 * an empty string when the dialog is cancelled or nothing was selected. AskSave and AskOpen differ
 * only in the accept mode they pass to Run.
 */
#include "FileDialogs.h"

#include "platform/ui/ScreenZoom.h"

#include <QFileDialog>

namespace FileDialogs {

namespace {

QString Run(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
            const QString& suffix, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that already exists, while saving may name a new one.
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    // Qt's own widget dialog is used here, not the platform's native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A window of the system: at the desktop's scale, as large as in every other program.
    ScreenZoom::ShowAtDesktopScale(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

QString AskSave(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter,
                const QString& suffix)
{
    return Run(parent, caption, suggestedPath, filter, suffix, QFileDialog::AcceptSave);
}

QString AskOpen(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                const QString& suffix)
{
    return Run(parent, caption, folder, filter, suffix, QFileDialog::AcceptOpen);
}

} // namespace FileDialogs
