/*
 * Loads foods with their component rows, computes each food's nutrient values (a composite's from
 * its components), and saves a food with its components in one batch. LoadFood first checks the
 * store's change count and then its cache of finished foods. Otherwise Read fills a FoodData from
 * the food, micronutrient and component tables, and Compute works out values for every food
 * reachable from it into m_values, group by group in the order CompositeGraph gives. Both maps are
 * dropped together whenever the change count moves.
 */
#include "FoodRecords.h"

#include "fooddb/CompositeGraph.h"
#include "profile/EnergyRules.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"

#include <algorithm>
#include <unordered_set>

// Amounts are per 100 g, so each is scaled by grams/100: 50 g of a food with 200 kcal per 100 g
// adds 100 kcal. The shares are recomputed from the running total on every call.
void AddScaledFood(NutrientValues& target, const NutrientValues& food, double grams)
{
    for (int i = 0; i < kNutrientCount; ++i)
        target.amounts[i] += food.amounts[i] * grams * 0.01;
    target.percentages = EnergyPercentages(target);
}

void ComputeFoodPercentages(NutrientValues& values)
{
    // Energy is multiplied by 100 and truncated, so anything under 0.01 kcal counts as none: 0.004
    // kcal gives 0 and empty shares, while 0.01 gives 1 and computed shares.
    if (static_cast<qint64>(values[Nutrient::Energy] * 100) == 0)
        values.percentages = {};
    else
        values.percentages = EnergyPercentages(values);
}

FoodRecords::FoodRecords(CFoodTable& foods, CSubFoodTable& components)
    : m_foods(foods), m_components(components), m_micronutrients(foods.Store())
{
}

bool FoodRecords::LoadFood(quint32 id, FoodData* food)
{
    const qint64 changes = m_foods.Store().ChangeCount();
    // Any write to the store moves the change count, and both maps are then dropped together, so a
    // cached food never outlives the data its values came from.
    if (changes != m_cacheChanges) {
        m_cache.clear();
        m_values.clear();
        m_cacheChanges = changes;
    }
    // A hit returns the copy stored at the end of an earlier load, with its values already
    // computed.
    if (const auto it = m_cache.find(id); it != m_cache.end()) {
        *food = it->second;
        return true;
    }
    if (!Read(id, food))
        return false;
    // Between two loads only: a walk needs the values it has computed.
    if (m_values.size() >= kValuesSize)
        m_values.clear();
    // Fills m_values for this food and for every food it reaches that has no values yet, so the
    // at() below finds the id.
    Compute(*food);
    const Computed& computed = m_values.at(id);
    food->values = computed.values;
    food->micronutrients = computed.micronutrients;
    food->micronutrientsKnown = computed.known;
    // The cache is bounded by emptying it whole, not by evicting single entries.
    if (m_cache.size() >= kCacheSize)
        m_cache.clear();
    m_cache.emplace(id, *food);
    return true;
}

void FoodRecords::ReadComponents(quint32 id, std::vector<FoodComponent>* out)
{
    out->clear();
    // The scan starts on the first index so a composite's rows come back in the order they were
    // written, which SaveFood relies on to keep a recipe's order.
    m_components.Store().GoToIndex(m_components.Handle(), 0, false);
    // In one pass, in the order of the first index.
    m_components.ForEachEqual(PropVal::UI4(CSubFoodTable::kCompositeProp, id),
                              [out](const ComponentRecord& r) {
                                  // A damaged database may hold more rows than a food can have; the rest are
                                  // not read.
                                  if (out->size() >= static_cast<size_t>(FoodData::kMaxComponents))
                                      return false;
                                  out->push_back({r.componentId, r.weight, r.servings, r.servingName});
                                  return true;
                              });
}

bool FoodRecords::Read(quint32 id, FoodData* food)
{
    *food = FoodData();
    // Counted before the lookup, so a missing id also counts as a read.
    ++m_foodsRead;
    if (!m_foods.FindId(id) || !m_foods.Load())
        return false;
    const FoodRecord& r = m_foods.Buffer();
    food->id = r.id;
    food->folderId = r.folderId;
    food->name = r.name;
    food->values = r.values;
    food->micronutrients = m_micronutrients.Load(id);
    food->referenceWeight = r.referenceWeight;
    food->defaultServingId = r.defaultServingId;
    ReadComponents(id, &food->components);
    return true;
}

void FoodRecords::Compute(const FoodData& root)
{
    // Already computed by an earlier walk since the last change, so there is nothing to do.
    if (m_values.count(root.id))
        return;
    // The foods of this walk as read; a missing one has no components and zero values.
    struct Node
    {
        FoodData food;
        std::vector<quint32> parts;
    };
    // Keyed by id, so each food of the walk is read once however many paths reach it.
    std::unordered_map<quint32, Node> read;
    // Returns a reference into the unordered_map. Such references stay valid as later foods are
    // inserted, so the parts vectors handed to the walk do not dangle.
    const auto add = [&read](const FoodData& food) -> Node& {
        Node& n = read[food.id];
        n.food = food;
        for (const FoodComponent& c : food.components)
            n.parts.push_back(c.foodId);
        return n;
    };
    add(root);
    // The walk calls this for each food it meets, and it reads the food on first sight. A food
    // that Read cannot find still gets a node with its id set, no components and zero values, so
    // the walk ends there.
    const CompositeGraph::Components parts = [&](quint32 id) -> const std::vector<quint32>& {
        if (const auto it = read.find(id); it != read.end())
            return it->second.parts;
        FoodData food;
        Read(id, &food);
        food.id = id;
        return add(food).parts;
    };
    // Foods that have values from an earlier walk are reported as known.
    const auto known = [this](quint32 id) { return m_values.count(id) > 0; };
    // Each group holds foods that hold one another, or a single food. The code below relies on
    // every component outside the group already being in m_values when its group comes.
    CompositeGraph::InDependencyOrder(root.id, parts, known, [&](const std::vector<quint32>& group) {
        const std::unordered_set<quint32> members(group.begin(), group.end());
        for (quint32 id : group) {
            const FoodData& food = read.at(id).food;
            // A plain food keeps its stored values; only its shares of known micronutrients are
            // derived here.
            Computed computed{food.values, food.micronutrients,
                              MicronutrientSum::SharesOf(food.micronutrients)};
            if (food.IsComposite()) {
                static const Computed kNothing;
                NutrientValues sum;
                MicronutrientSum micronutrients;
                double total = 0.0;
                for (const FoodComponent& c : food.components) {
                    // A part that leads back to this food counts as nothing: it is in its group.
                    const Computed& part = members.count(c.foodId) ? kNothing : m_values.at(c.foodId);
                    AddScaledFood(sum, part.values, c.weight);
                    micronutrients.Add(part.micronutrients, part.known, part.values[Nutrient::Energy],
                                       c.weight);
                    total += c.weight;
                }
                // The sum holds the amounts in total grams, and scaling by 100/total gives them
                // per 100 g: parts of 50 g and 150 g sum over 200 g, so each amount is halved. No
                // weight at all gives zero amounts instead of a division by zero.
                if (total > 0) {
                    for (double& a : sum.amounts)
                        a *= 100.0 / total;
                } else {
                    sum.amounts = {};
                }
                computed.values.amounts = sum.amounts;
                computed.micronutrients = micronutrients.Per100g();
                computed.known = micronutrients.KnownShares();
            }
            // Shares are recomputed from the final per-100 g amounts, replacing those
            // AddScaledFood left along the way.
            ComputeFoodPercentages(computed.values);
            m_values.emplace(id, computed);
        }
    });
}

bool FoodRecords::SaveFood(const FoodData& food)
{
    RecordStore& store = m_components.Store();
    RecordStore::Batch batch(store);
    DbHandle& h = m_components.Handle();
    const PropVal key = PropVal::UI4(CSubFoodTable::kCompositeProp, food.id);
    // After each removal a fresh search finds the first row still holding this id, until none is
    // left. A failed removal stops the loop so it cannot spin on the same row.
    for (RecordOid o = store.FindFirstEqual(h, key); o; o = store.FindFirstEqual(h, key)) {
        if (!store.RemoveRecord(h, o))
            break;
    }
    // Rows with the same food come back in the order written, so writing them in order keeps
    // the recipe's order across a reload.
    const size_t count = std::min(food.components.size(), static_cast<size_t>(FoodData::kMaxComponents));
    for (size_t i = 0; i < count; ++i) {
        const FoodComponent& c = food.components[i];
        m_components.Buffer() = {food.id, c.foodId, c.weight, c.servingName, c.servings};
        m_components.NewRecord();
    }

    // Updates the record with this id if there is one, otherwise creates it.
    if (!m_foods.FindId(food.id) && !m_foods.NewRecord(food.id))
        return false;
    FoodRecord& r = m_foods.Buffer();
    r.id = food.id;
    r.folderId = food.folderId;
    r.name = food.name;
    r.values = food.values;
    r.componentCount = static_cast<quint32>(count);
    r.referenceWeight = food.referenceWeight;
    r.defaultServingId = food.defaultServingId;
    // A failure here abandons the batch, so the component rows already written are not committed
    // without their food.
    if (!m_foods.Save() || !m_micronutrients.Save(food.id, food.micronutrients)) {
        batch.Abandon();
        return false;
    }
    return batch.Commit();
}
