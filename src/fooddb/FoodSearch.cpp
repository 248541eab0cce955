/*
 * Steps through the food database one match at a time. The folder walk is read on the first step,
 * folders whose foods have no matching name are skipped, and a matching folder's shown rows come
 * from rowsOf. The folder index and row persist between calls, so each Next resumes just after the
 * last match.
 */
#include "FoodSearch.h"

#include <QStringList>

FoodSearch::FoodSearch(RecordStore& store, const std::array<QString, 3>& typedTerms, RowsOf rowsOf)
    : m_tree(store), m_names(store), m_terms(FoodList::SearchTerms(typedTerms)), m_rowsOf(std::move(rowsOf))
{
    // Only non-empty terms go into the message, as typed: " apple", "" and "pie " join to " apple
    // pie ", which the messages simplify to "apple pie".
    QStringList typed;
    for (const QString& term : typedTerms)
        if (!term.trimmed().isEmpty())
            typed << term;
    m_typed = typed.join(QLatin1Char(' '));
}

QString FoodSearch::NoMatch(const QString& typed)
{
    return tr("No food matches \"%1\". Try fewer words or another spelling.").arg(typed.simplified());
}

QString FoodSearch::FilteredOut(const QString& typed)
{
    return tr("Foods match \"%1\", but none of them fits what is left of the day: the filter hides them.")
        .arg(typed.simplified());
}

QString FoodSearch::NothingFound() const
{
    return m_namesMatched ? FilteredOut(m_typed) : NoMatch(m_typed);
}

std::optional<FoodSearch::Match> FoodSearch::Next()
{
    if (!m_started) {
        m_folders = m_tree.DepthFirst();
        m_started = true;
    }
    // The names are read first, in one pass: most folders hold no match and their list is
    // never made.
    const std::set<quint32> withMatches = m_names.FoldersWithMatches(m_terms);
    // m_row goes back to -1 only when the loop moves to the next folder. On a return both stay, so
    // the next call reopens the same folder and scans from the row after the match.
    for (; m_at < m_folders.size(); ++m_at, m_row = -1) {
        const quint32 folder = m_folders[m_at];
        if (!withMatches.count(folder))
            continue;
        m_rows = m_rowsOf(folder);
        // Set as soon as a folder with a name match is reached, even if rowsOf then filters all
        // its foods out. This is how NothingFound tells a filtered-out search from one with no
        // match.
        m_namesMatched = true;
        for (int i = m_row + 1; i < static_cast<int>(m_rows.size()); ++i) {
            // The rows are filtered, so a name counted by FoldersWithMatches may be absent here.
            if (FoodList::NameMatches(m_rows[static_cast<size_t>(i)].name, m_terms)) {
                m_row = i;
                m_found = true;
                return Match{folder, i, m_rows[static_cast<size_t>(i)].id};
            }
        }
    }
    return std::nullopt;
}
