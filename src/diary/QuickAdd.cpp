/*
 * Logs a quick meal, given as energy, protein, fat, carbohydrate and an optional label, into the
 * open profile's diary. Check validates the figures first. Log then hands FoodFor to the
 * document's LogMeal, so finding or making the food and writing the entry are stored together or
 * not at all. FoodFor reuses an identical food the person made in the quick-add folder, or
 * otherwise makes a new food with one serving.
 */
#include "QuickAdd.h"

#include "diary/CFoodDBDoc.h"
#include "fooddb/FoodForm.h"
#include "fooddb/FoodTree.h"
#include "platform/DataExchange.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <tuple>

namespace {

NutrientValues ValuesOf(const QuickAdd::Figures& f)
{
    // Per 100 g, and the food weighs 100 g: the figures themselves.
    NutrientValues v;
    v[Nutrient::Energy] = f.kcal;
    v[Nutrient::Protein] = f.protein;
    v[Nutrient::Fat] = f.fat;
    v[Nutrient::Carbohydrate] = f.carbs;
    return v;
}

} // namespace

bool QuickAdd::Check(const Figures& f, QString* error, Field* refused)
{
    // error is written without a check, so it must point to a string; refused is optional.
    const auto refuse = [&](Field field, const QString& message) {
        *error = message;
        if (refused)
            *refused = field;
        return false;
    };
    constexpr double kMax = DataExchange::kMaxNumber; // the food dialog's largest figure
    // The ranges are written as negated tests so that a NaN figure fails them too.
    if (!(f.kcal >= 1 && f.kcal <= kMax))
        return refuse(Field::Energy, tr("The energy must be a number of kcal from 1 to %1.").arg(kMax));
    const std::tuple<double, Field, QString> grams[] = {{f.protein, Field::Protein, tr("The protein")},
                                                        {f.fat, Field::Fat, tr("The fat")},
                                                        {f.carbs, Field::Carbs, tr("The carbohydrate")}};
    for (const auto& [value, field, what] : grams)
        if (!(value >= 0 && value <= kMax))
            return refuse(field, tr("%1 must be a number of grams from 0 to %2.").arg(what).arg(kMax));
    const QString label = f.label.trimmed();
    if (label.size() > kMaxLabelLength)
        return refuse(Field::Label, tr("The label has at most %1 characters.").arg(kMaxLabelLength));
    // One line of a list or of the command line's tab-separated output.
    if (std::any_of(label.begin(), label.end(), [](QChar ch) {
            const QChar::Category c = ch.category();
            return c == QChar::Other_Control || c == QChar::Separator_Line || c == QChar::Separator_Paragraph;
        }))
        return refuse(Field::Label, tr("The label cannot hold line ends, tabs or other control characters."));
    return true;
}

QString QuickAdd::FoodName(const Figures& f)
{
    const QString label = f.label.trimmed();
    if (!label.isEmpty())
        return label;
    // Not translated, as the folder is not: the program and the command line find the same food.
    return QStringLiteral("Quick add, %1 kcal").arg(NumberText::Shortest(f.kcal));
}

QString QuickAdd::ServingName()
{
    return QStringLiteral("serving");
}

quint32 QuickAdd::Log(const Figures& figures, FileTime time, QString* error)
{
    if (!Check(figures, error))
        return 0;
    if (!m_doc.HasOpenProfile()) {
        *error = tr("No profile is open.");
        return 0;
    }
    const QString name = FoodName(figures);
    // The food is found or made inside LogMeal's step: when FoodFor returns 0, no entry is written
    // and nothing of the food is stored.
    const quint32 id =
        m_doc.LogMeal([&] { return FoodFor(figures); }, name, kGrams, 1.0, ServingName(), time);
    if (id == 0)
        *error = tr("The entry could not be written.");
    return id;
}

quint32 QuickAdd::FoodFor(const Figures& figures)
{
    RecordStore& store = m_doc.Diary().Store();
    FoodTree tree(store);
    const QString folderName = QString::fromLatin1(kFolderName);
    // A negative result means the top folder does not exist, and it is then made under the root; 0
    // from either step means failure.
    const qint64 found = tree.FindTopFolder(folderName);
    const quint32 folder =
        found >= 0 ? static_cast<quint32>(found) : tree.CreateFolder(FoodTree::kRoot, folderName);
    if (folder == 0)
        return 0;

    quint32 same = 0;
    CFoodTable foods(store);
    CMeasuresTable servings(store);
    foods.ForEachEqual(PropVal::UI4(CFoodTable::kFolderProp, folder), [&](const FoodRecord& food) {
        // The person's own food as it was made: one changed since is theirs to keep as it is.
        if (!FoodForm::IsImported(food.id) && food.componentCount == 0 && food.name == FoodName(figures) &&
            food.values.amounts == ValuesOf(figures).amounts && food.referenceWeight == kGrams &&
            servings.ServingWeight(food.defaultServingId) == kGrams &&
            servings.ServingName(food.defaultServingId) == ServingName())
            same = food.id;
        // Returning false stops the walk at the first matching food.
        return same == 0;
    });
    if (same != 0)
        return same;

    FoodForm form(store);
    form.NewFood(folder);
    FoodData& food = form.Food();
    food.name = FoodName(figures);
    food.values = ValuesOf(figures);
    food.referenceWeight = kGrams;
    // The serving record is made for the new food's id, and it must exist before the food's
    // default serving can point to it.
    food.defaultServingId = servings.NewRecord(food.id);
    if (food.defaultServingId == 0)
        return 0;
    servings.Buffer().description = ServingName();
    servings.Buffer().weight = kGrams;
    // The serving is saved before the food is applied; if either fails, 0 is returned and LogMeal
    // stores nothing.
    if (!servings.Save() || !form.Apply())
        return 0;
    return food.id;
}
