/*
 * Builds the food browser's list rows for one folder, sorted by name. A separate pass fills in
 * their default servings and energy. It also finds the folders holding a food whose name contains
 * every non-empty search term. Each pass reads the store under a single Snapshot. Composite foods
 * take their energy from FoodRecords, which derives it from their components; other foods use the
 * stored per-100 g figure.
 */
#include "FoodList.h"

#include "fooddb/FoodServing.h"

#include <algorithm>

FoodList::FoodList(RecordStore& store)
    : m_foods(store), m_sizes(store), m_recordFoods(store), m_components(store),
      m_records(m_recordFoods, m_components)
{
    // Only looked up by id.
    m_sizes.Reopen(CDbTable::kIdProp);
}

std::vector<FoodListRow> FoodList::Rows(quint32 folderId, const Filter& fits)
{
    std::vector<FoodListRow> rows;
    // One read of the file for the whole folder, the filter's own look-ups included.
    RecordStore::Snapshot snapshot(m_foods.Store());
    m_foods.ForEachEqual(PropVal::UI4(CFoodTable::kFolderProp, folderId), [&](const FoodRecord& food) {
        // An empty filter lets every food of the folder in.
        if (!fits || fits(food))
            rows.push_back(Row(food));
        return true;
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FoodListRow& a, const FoodListRow& b) { return ListsBefore(a.name, b.name); });
    return rows;
}

void FoodList::AddServings(std::vector<FoodListRow>& rows)
{
    RecordStore::Snapshot snapshot(m_foods.Store());
    for (FoodListRow& row : rows) {
        double kcalPer100g = row.kcalPer100g;
        if (row.picture == FoodPicture::Composite || row.picture == FoodPicture::FatComposite) {
            // From its components as the label has it; the stored figure where they cannot be read.
            FoodData food;
            // If the composite cannot be loaded, the stored figure from the row stays.
            if (m_records.LoadFood(row.id, &food))
                kcalPer100g = food.values[Nutrient::Energy];
        }
        const FoodServing serving =
            FoodServing::DefaultOf(m_sizes, row.defaultServingId, row.referenceWeight);
        row.serving = serving.name;
        // Energy of the default serving, from the per-100 g figure and the grams DefaultOf derives
        // from the serving id and the reference weight.
        row.kcal = FoodServing::Energy(kcalPer100g, serving.grams);
    }
}

std::set<quint32> FoodList::FoldersWithMatches(const std::array<QString, 3>& terms)
{
    std::set<quint32> folders;
    RecordStore::Snapshot snapshot(m_foods.Store());
    m_foods.ForEachRecord([&](const FoodRecord& food) {
        if (NameMatches(food.name, terms))
            folders.insert(food.folderId);
        return true;
    });
    return folders;
}

FoodListRow FoodList::Row(const FoodRecord& food)
{
    FoodListRow row;
    row.id = food.id;
    row.name = food.name;
    row.picture = Picture(food);
    row.defaultServingId = food.defaultServingId;
    row.referenceWeight = food.referenceWeight;
    row.kcalPer100g = food.values[Nutrient::Energy];
    return row;
}

FoodPicture FoodList::Picture(const FoodRecord& food)
{
    NutrientValues v = food.values;
    // The shares are computed on a copy, so the record's values are untouched. A fat share of 30 %
    // of energy or more selects a fat picture.
    ComputeFoodPercentages(v);
    const bool composite = food.componentCount > 0;
    if (v.Share(EnergyShare::Fat) >= 30.0)
        return composite ? FoodPicture::FatComposite : FoodPicture::FatFood;
    return composite ? FoodPicture::Composite : FoodPicture::Food;
}

bool FoodList::ListsBefore(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names are compared ignoring case first; only ties are decided case-sensitively. For example,
    // "Apple" and "apple" tie ignoring case, then "Apple" goes first because capitals come before
    // lower-case letters in code-unit order.
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

std::array<QString, 3> FoodList::SearchTerms(const std::array<QString, 3>& typed)
{
    std::array<QString, 3> terms;
    for (size_t i = 0; i < terms.size(); ++i)
        terms[i] = typed[i].trimmed().toLower();
    return terms;
}

bool FoodList::NameMatches(const QString& name, const std::array<QString, 3>& terms)
{
    const QString lower = name.toLower();
    // This is a substring match, not a match on word starts: every non-empty term must appear
    // somewhere in the lowered name. Three empty terms match every food.
    return std::all_of(terms.begin(), terms.end(),
                       [&](const QString& t) { return t.isEmpty() || lower.contains(t); });
}
