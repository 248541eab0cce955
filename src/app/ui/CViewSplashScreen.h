#pragma once

#include "ui/CFormView.h"

class CTransparentStatic;

// The start view: shown while no profile is open.
class CViewSplashScreen : public CFormView
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 106;
    explicit CViewSplashScreen(AppServices& services, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTransparentStatic* m_guide;
};
