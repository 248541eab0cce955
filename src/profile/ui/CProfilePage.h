#pragma once

#include <QWidget>

class CFoodDBDoc;
class CTransparentStatic;
class IMessageBox;

// One page of the profile wizard: its title line, grey explanations, the line under the title
// and its own page buttons. It loads the open profile when it becomes active and stores into it
// when it is left.
class CProfilePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSeparatorY = 23;

    CProfilePage(CFoodDBDoc& doc, IMessageBox& messages, const QString& title, QWidget* parent = nullptr);

    virtual void OnSetActive() = 0;
    // False when a field is refused; the page then stays.
    virtual bool OnKillActive() { return true; }

signals:
    void nextPage();
    void previousPage();
    void finish();

protected:
    enum Button
    {
        kPrevious = 1,
        kNext = 2,
        kFinish = 4
    };

    void paintEvent(QPaintEvent* event) override;

    // Grey words across the page.
    CTransparentStatic* Text(int id, const QString& text, int y, int height);
    // A caption beside a field whose top is at y.
    CTransparentStatic* Label(const QString& text, int x, int y, int width, int id = 0);
    void AddPageButtons(int buttons);
    // "kg" or "lbs", by the profile's measures.
    QString WeightUnit() const;

    CFoodDBDoc& m_doc;
    IMessageBox& m_messages;
};
