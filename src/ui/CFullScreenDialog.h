#pragma once

#include <QDialog>

class CTransparentStatic;
class QTreeWidget;

// A dialog on the whole 240 x 320 screen: the blue bold title line (control 1146) and a
// separator across the width 23 pixels from the top. F1 opens the dialog's help topic.
class CFullScreenDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;
    static constexpr int kSeparatorY = 23;

    CFullScreenDialog(const QString& caption, const QString& titleLine, const QString& helpTopic,
                      int templateId, QWidget* parent = nullptr);

    CTransparentStatic* TitleLine() const { return m_title; }
    // The OK (id 1) and Cancel (id 2) buttons at the bottom right of the dialog as high as it is
    // now; cancel may be left out. The OK button says "OK" unless told otherwise.
    void AddButtons(const QString& okText = QString(), bool withCancel = true);

protected:
    // Once the list is filled, the dialog chooses from it: a double click takes a row, the row the
    // arrow keys reach is the one chosen (Enter then takes it), and the list has the focus.
    void ChooseFrom(QTreeWidget* list);
    // The value (column 0's user data) of the row chosen in the list; false when none is.
    static bool Chosen(const QTreeWidget* list, quint32* value);

    void paintEvent(QPaintEvent* event) override;

private:
    CTransparentStatic* m_title;
};
