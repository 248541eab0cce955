#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class CTransparentStatic;
class QTreeWidget;

// A dialog on the whole 240 x 320 screen: the blue bold title line (control 1146) and a
// separator across the width 23 pixels from the top. F1 opens the dialog's help topic.
// On a desktop it opens centred on the main window; one that holds a list can be made larger,
// its widgets laid out for the 240 x 320 screen and anchored to grow or move with the dialog.
class CFullScreenDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;
    static constexpr int kSeparatorY = 23;

    // How an anchored widget follows the room the dialog has beyond the 240 x 320 screen.
    enum Anchor : int
    {
        kGrowRight = 1,   // wider by the extra width
        kGrowDown = 2,    // higher by the extra height
        kStickRight = 4,  // moved right by the extra width
        kStickBottom = 8, // moved down by the extra height
    };

    CFullScreenDialog(const QString& caption, const QString& titleLine, const QString& helpTopic,
                      int templateId, QWidget* parent = nullptr);

    CTransparentStatic* TitleLine() const { return m_title; }
    // The OK (id 1) and Cancel (id 2) buttons at the bottom right of the dialog as high as it is
    // now; cancel may be left out. The OK button says "OK" unless told otherwise.
    void AddButtons(const QString& okText = QString(), bool withCancel = true);

    // The size the dialog opens at over a main window of this size in a room (the main window's
    // screen): the shares of the main window for a resizable dialog, never less than the 240 x
    // 320 screen nor more than the room; the screen's size for any other.
    static QSize OpeningSize(QSize mainWindow, QSize room, double widthShare, double heightShare);

protected:
    // The dialog may be resized from the 240 x 320 screen up, and opens at these shares of the
    // main window's size.
    void MakeResizable(double widthShare, double heightShare);
    // From now on the widget follows the dialog's size by these anchors (Anchor flags); its
    // geometry now is the one for the 240 x 320 screen.
    void AnchorWidget(QWidget* widget, int anchors);
    // After the anchored widgets followed a new size.
    virtual void Resized() {}

    // Once the list is filled, the dialog chooses from it: a double click takes a row, the row the
    // arrow keys reach is the one chosen (Enter then takes it), and the list has the focus.
    void ChooseFrom(QTreeWidget* list);
    // The value (column 0's user data) of the row chosen in the list; false when none is.
    static bool Chosen(const QTreeWidget* list, quint32* value);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Anchored
    {
        QPointer<QWidget> widget;
        int anchors;
    };

    // Sizes and centres the dialog on the main window it belongs to, within that window's screen.
    void OpenOverMainWindow();

    CTransparentStatic* m_title;
    std::vector<Anchored> m_anchored;
    QSize m_laidOutFor{kWidth, kHeight}; // the size the anchored widgets are placed for
    double m_widthShare = 0.0;           // 0: not resizable
    double m_heightShare = 0.0;
    bool m_opened = false;
};
