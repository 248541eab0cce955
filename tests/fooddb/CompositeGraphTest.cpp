/*
 * Tests the graph of composite-to-component rows: which cycle it reports first and how that cycle
 * is worded, the cycle through one given food, the order in which foods reachable from a start are
 * handed over in groups on a very deep chain, and that rows stored in the component table are read
 * back into a graph. Each in-memory graph is built by adding rows in the order listed.
 */
#include "fooddb/CompositeGraph.h"
#include "storage/CSubFoodTable.h"
#include "support/TestStore.h"

#include <initializer_list>
#include <set>
#include <utility>

namespace {

using Rows = std::vector<std::pair<quint32, quint32>>;

// Adds every row as given, duplicates included, so a repeated row such as 1, 3 reaches the graph
// twice.
CompositeGraph Graph(const Rows& rows)
{
    CompositeGraph g;
    for (const auto& [composite, component] : rows)
        g.Add(composite, component);
    return g;
}

} // namespace

TEST(CompositeGraphTest, TheFirstCycleIsFoundAndNamed)
{
    const struct
    {
        const char* what;
        Rows rows;
        // An empty cycle means none is expected; the text is then not compared.
        std::vector<quint32> cycle;
        const char* text;
    } cases[] = {
        {"no rows", {}, {}, ""},
        {"a shared component is no cycle", {{1, 3}, {2, 3}, {1, 2}, {1, 3}}, {}, ""},
        {"a food holding itself", {{5, 7}, {5, 5}}, {5}, "food 5 holds itself"},
        {"two foods holding each other",
         {{9, 8}, {8, 9}},
         {8, 9},
         "food 8 holds food 9, food 9 holds food 8"},
        // Of two cycles the one through the lowest id, from it, by the shortest way back.
        {"the cycle through the lowest id",
         {{30, 31}, {31, 30}, {20, 21}, {21, 22}, {22, 20}, {21, 20}, {10, 20}},
         {20, 21},
         "food 20 holds food 21, food 21 holds food 20"},
        {"a cycle below a plain recipe",
         {{1, 2}, {2, 3}, {3, 4}, {4, 2}},
         {2, 3, 4},
         "food 2 holds food 3, food 3 holds food 4, food 4 holds food 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The graph is built afresh for each case, so no rows carry over from the case before.
        const std::vector<quint32> cycle = Graph(c.rows).FirstCycle();
        EXPECT_EQ(cycle, c.cycle);
        if (!cycle.empty()) {
            EXPECT_EQ(CompositeGraph::Describe(cycle), QString::fromLatin1(c.text));
        }
    }
}

TEST(CompositeGraphTest, ACycleThroughAFood)
{
    const CompositeGraph g = Graph({{1, 2}, {2, 3}, {3, 2}, {4, 4}, {5, 1}});
    EXPECT_EQ(g.CycleThrough(1), std::vector<quint32>()); // leads into a cycle, not back to itself
    // The cycle is given from the food asked for, so from 3 it runs 3, then 2.
    EXPECT_EQ(g.CycleThrough(3), (std::vector<quint32>{3, 2}));
    EXPECT_EQ(g.CycleThrough(4), std::vector<quint32>{4});
    EXPECT_EQ(g.CycleThrough(6), std::vector<quint32>()); // no rows
}

TEST(CompositeGraphTest, GroupsComeAfterTheGroupsTheyHoldWhateverTheDepth)
{
    // A chain deeper than any stack, with a cycle at the bottom and a shortcut from the top.
    constexpr quint32 kDepth = 200000;
    // Rows 1 to 2, 2 to 3 and so on up to kDepth, then kDepth back to kDepth - 1, closing a
    // two-food cycle, and a shortcut from 1 straight to kDepth.
    CompositeGraph g;
    for (quint32 id = 1; id < kDepth; ++id)
        g.Add(id, id + 1);
    g.Add(kDepth, kDepth - 1);
    g.Add(1, kDepth);
    // The lambda hands out references into g, so parts may only be used while g lives.
    const CompositeGraph::Components parts = [&g](quint32 id) -> const std::vector<quint32>& {
        return g.ComponentsOf(id);
    };
    std::vector<std::vector<quint32>> groups;
    // With nothing known, every food reached from 1 is handed over: first the cycle kDepth - 1,
    // kDepth, then kDepth - 2 down to 1 one at a time, which makes kDepth - 1 groups.
    CompositeGraph::InDependencyOrder(
        1, parts, [](quint32) { return false; },
        [&](const std::vector<quint32>& group) { groups.push_back(group); });
    ASSERT_EQ(groups.size(), kDepth - 1);
    EXPECT_EQ(std::set<quint32>(groups[0].begin(), groups[0].end()), (std::set<quint32>{kDepth - 1, kDepth}));
    EXPECT_TRUE(CompositeGraph::IsCycle(groups[0], parts));
    for (size_t i = 1; i < groups.size(); ++i) {
        // At i = 1 this is kDepth - 2; at the last i, kDepth - 2, it is food 1.
        ASSERT_EQ(groups[i], std::vector<quint32>{kDepth - 1 - static_cast<quint32>(i)});
        EXPECT_FALSE(CompositeGraph::IsCycle(groups[i], parts));
    }
    // Known foods are neither handed over nor looked into.
    groups.clear();
    // With food 3 known, the walk from 2 stops there, but the shortcut still reaches the cycle, so
    // the groups are the cycle, then 2, then 1.
    CompositeGraph::InDependencyOrder(
        1, parts, [](quint32 id) { return id == 3; },
        [&](const std::vector<quint32>& group) { groups.push_back(group); });
    EXPECT_EQ(groups.size(), 3u);
    // One composite holding one other food is no cycle.
    EXPECT_EQ(Graph({{kDepth, 1}}).FirstCycle(), std::vector<quint32>());
}

class CompositeGraphStoreTest : public TestStore
{
};

TEST_F(CompositeGraphStoreTest, TheStoredRowsAreRead)
{
    CSubFoodTable rows(Store());
    // A cycle of three foods plus one plain row, written as stored records.
    for (const auto& [composite, component] : Rows{{100, 101}, {101, 102}, {102, 100}, {200, 7}}) {
        rows.Buffer() = {composite, component, 10, QString(), 1};
        ASSERT_NE(rows.NewRecord(), 0u);
    }
    const CompositeGraph g = CompositeGraph::Read(Store());
    EXPECT_EQ(g.ComponentsOf(200), std::vector<quint32>{7});
    // The stored cycle is reported from its lowest id, 100.
    EXPECT_EQ(g.FirstCycle(), (std::vector<quint32>{100, 101, 102}));
}
