#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

class RecordStore;

// Which food holds which as a component, one edge per ZELSubFood row. Every walk keeps its own
// stack: a recipe of any depth is walked in memory in proportion to its foods, and a food is
// visited once however many paths lead to it.
class CompositeGraph
{
    Q_DECLARE_TR_FUNCTIONS(CompositeGraph)

public:
    // The component ids of a food, one per row with repeats; empty for a plain or missing food.
    // The reference must stay valid while the walk runs.
    using Components = std::function<const std::vector<quint32>&(quint32 food)>;

    // Every row of the store's ZELSubFood.
    static CompositeGraph Read(RecordStore& store);
    void Add(quint32 composite, quint32 component);
    const std::vector<quint32>& ComponentsOf(quint32 food) const;

    // A cycle of the rows: foods f0 ... fn, each holding the next and fn holding f0 (one food
    // when it holds itself); empty when there is none. Of all cycles, the one through the
    // lowest id that is on any, from that id.
    std::vector<quint32> FirstCycle() const;
    // A cycle through the food, from it; empty when the food does not lead back to itself.
    std::vector<quint32> CycleThrough(quint32 food) const;
    // "food 5 holds food 6, food 6 holds food 5", for a message.
    static QString Describe(const std::vector<quint32>& cycle);

    // Hands over the foods reachable from root that `known` does not know yet, as groups of
    // foods that lead back to one another (one food in no cycle is a group of one), each group
    // after every group it holds. A known food is not looked into.
    static void InDependencyOrder(quint32 root, const Components& components,
                                  const std::function<bool(quint32)>& known,
                                  const std::function<void(const std::vector<quint32>&)>& group);
    // Whether a group of InDependencyOrder is a cycle: more than one food, or one holding itself.
    static bool IsCycle(const std::vector<quint32>& group, const Components& components);

private:
    std::vector<quint32> CycleFrom(quint32 start, const std::vector<quint32>& group) const;

    std::unordered_map<quint32, std::vector<quint32>> m_components;
};
