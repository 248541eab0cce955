/*
 * Builds the confirmation dialog for a backup or a restore. The Kind picks a row of kTexts: its
 * caption, title and template id go to CFullScreenDialog, and its three lines are stacked,
 * word-wrapped, in the body. For either restore, Cancel becomes the default button and takes the
 * focus.
 */
#include "CBackupDlg.h"

#include "controls/CTransparentStatic.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// There is one row per Kind, in the enum's order, because the constructor indexes kTexts by the
// Kind's integer value.
struct Texts
{
    int templateId;
    const char* caption;
    const char* title;
    // These are source texts marked for the CBackupDlg context; tr translates them only when the
    // dialog is built.
    const char* lines[3];
};

// Reordering the rows or the enum breaks the match: RestoreAll is 1, so it takes the second row,
// template 255.
const Texts kTexts[] = {
    {254,
     QT_TRANSLATE_NOOP("CBackupDlg", "Backup"),
     QT_TRANSLATE_NOOP("CBackupDlg", "Backup all data"),
     // The folder is the real one: on this desktop there is no "\my documents" and no active sync.
     {QT_TRANSLATE_NOOP(
          "CBackupDlg",
          "This operation will perform a complete backup. All data will be backed up to files, placed in "
          "the folder: \"%1\"."),
      QT_TRANSLATE_NOOP(
          "CBackupDlg",
          "Backup might take several minutes please be patient. To restore all data select \"Restore all "
          "data\"  from the tools menu. To restore only the Nutrient Database select \"Restore Nutrient "
          "Database\" from the tools menu."),
      QT_TRANSLATE_NOOP("CBackupDlg", "Tap OK to perform backup.")}},
    {255,
     QT_TRANSLATE_NOOP("CBackupDlg", "Restore"),
     QT_TRANSLATE_NOOP("CBackupDlg", "Restore all data"),
     {QT_TRANSLATE_NOOP(
          "CBackupDlg",
          "This operation will perform a complete restore of data. All data will be deleted and replaced "
          "with data from the last performed backup. "),
      QT_TRANSLATE_NOOP("CBackupDlg", "Restore might take several minutes please be patient."),
      QT_TRANSLATE_NOOP("CBackupDlg", "Tap OK to restore all data.")}},
    {263,
     QT_TRANSLATE_NOOP("CBackupDlg", "Restore"),
     QT_TRANSLATE_NOOP("CBackupDlg", "Restore Nutrient Database"),
     {QT_TRANSLATE_NOOP(
          "CBackupDlg",
          "This operation will perform a complete restore of the Nutrient Database. All data in the "
          "Nutrient Database will be deleted and replaced with data from the last performed backup. "),
      QT_TRANSLATE_NOOP("CBackupDlg", "Restore might take several minutes please be patient."),
      QT_TRANSLATE_NOOP("CBackupDlg", "Tap OK to restore the Nutrient Database.")}},
};

} // namespace

CBackupDlg::CBackupDlg(Kind kind, const QString& folder, QWidget* parent)
    : CFullScreenDialog(tr(kTexts[static_cast<int>(kind)].caption), tr(kTexts[static_cast<int>(kind)].title),
                        QStringLiteral("#backup_restore"), kTexts[static_cast<int>(kind)].templateId, parent)
{
    const Texts& t = kTexts[static_cast<int>(kind)];
    auto* body = new QWidget(this);
    // The body runs from 6 pixels below the separator to 42 pixels above the dialog's bottom, with
    // 6-pixel side margins.
    body->setGeometry(6, kSeparatorY + 6, kWidth - 12, kHeight - kSeparatorY - 42);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const char* line : t.lines) {
        QString words = tr(line);
        // Only the backup's first line holds %1. arg fills it with the folder written with the
        // platform's own separators.
        if (words.contains(QLatin1String("%1")))
            words = words.arg(QDir::toNativeSeparators(folder));
        auto* text = new CTransparentStatic(words, body);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    // The stretch keeps the lines at the top of the body rather than spreading them over its
    // height.
    layout->addStretch(1);
    // AddButtons must come before the loop below, which finds the buttons among the dialog's
    // children.
    AddButtons();
    // A restore deletes what is there: Enter keeps it, only OK clicked replaces it.
    if (kind != Kind::BackupAll) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            // The button whose id property is 2 is treated as Cancel, and every other button loses
            // its default role, so Enter presses Cancel.
            const bool cancel = button->property("id").toInt() == 2;
            button->setDefault(cancel);
            // Turning autoDefault off on the other buttons stops a focused OK from becoming the
            // default when the user tabs to it.
            button->setAutoDefault(cancel);
            if (cancel)
                button->setFocus();
        }
    }
}
