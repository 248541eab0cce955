/*
 * Draws a PDF through a QPainter on a QPdfWriter that writes into a PrivateFile. The constructor
 * opens all three, the caller draws through Page and NewPage, and Finish ends the painter and
 * commits the file. Each failure sets Error and abandons the file.
 */
#include "PdfPages.h"

#include <QPageLayout>
#include <QPageSize>

bool PdfPages::Write(const QString& path, const QString& title, const std::function<void(IPages&)>& draw,
                     QString* error)
{
    PdfPages pages(path, title);
    // When the constructor failed, draw is skipped and Finish returns false, so the constructor's
    // Error is reported.
    if (pages.IsOpen())
        draw(pages);
    if (pages.Finish())
        return true;
    *error = pages.Error();
    return false;
}

PdfPages::PdfPages(const QString& path, const QString& title) : m_file(path)
{
    if (!m_file.Open()) {
        m_error = m_file.Error();
        return;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Vellamo"));
    // One unit a point, the page's edge the drawing's: the report sets its own margins.
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // At 72 dots per inch, one device unit is one point.
    m_writer->setResolution(72);
    if (!m_painter.begin(m_writer.get())) {
        m_error = QStringLiteral("The PDF could not be started.");
        m_file.Abandon();
        return;
    }
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_surface = std::make_unique<QtDrawSurface>(m_painter);
    m_open = true;
}

PdfPages::~PdfPages()
{
    if (m_painter.isActive())
        m_painter.end();
    // Covers a PdfPages dropped without Finish, so that no partial file is committed.
    if (m_open)
        m_file.Abandon();
}

void PdfPages::NewPage()
{
    m_writer->newPage();
}

bool PdfPages::Finish()
{
    if (!m_open)
        return false;
    const bool ended = m_painter.end();
    // Cleared before the commit or abandon below, so the destructor never abandons the file a
    // second time.
    m_open = false;
    if (!ended) {
        m_error =
            m_file.Error().isEmpty() ? QStringLiteral("The PDF could not be finished.") : m_file.Error();
        m_file.Abandon();
        return false;
    }
    if (!m_file.Commit()) {
        m_error = m_file.Error();
        return false;
    }
    return true;
}
