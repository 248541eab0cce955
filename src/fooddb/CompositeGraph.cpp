/*
 * Builds a map from each composite food to its component ids out of the ZELSubFood rows and finds
 * cycles in it. InDependencyOrder walks the foods reachable from one root with an iterative Tarjan
 * search and hands over each group of mutually reachable foods after the groups it reaches.
 * IsCycle picks the cyclic groups, and CycleFrom turns one into a concrete path by a breadth-first
 * search limited to the group. FirstCycle starts a walk from every composite and shares one seen
 * set across them, so a food is walked only once; CycleThrough walks from one food. Describe turns
 * a cycle into message text.
 */
#include "CompositeGraph.h"

#include "storage/CSubFoodTable.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace {

// Returned by reference for a food with no entry, so ComponentsOf never inserts into the map and
// the reference stays valid.
const std::vector<quint32> kNone;

} // namespace

CompositeGraph CompositeGraph::Read(RecordStore& store)
{
    CompositeGraph graph;
    CSubFoodTable rows(store);
    rows.ForEachRecord([&graph](const ComponentRecord& r) {
        graph.Add(r.compositeId, r.componentId);
        return true;
    });
    return graph;
}

void CompositeGraph::Add(quint32 composite, quint32 component)
{
    // The first row of a composite creates its list; duplicate rows push repeated ids.
    m_components[composite].push_back(component);
}

const std::vector<quint32>& CompositeGraph::ComponentsOf(quint32 food) const
{
    const auto it = m_components.find(food);
    return it == m_components.end() ? kNone : it->second;
}

void CompositeGraph::InDependencyOrder(quint32 root, const Components& components,
                                       const std::function<bool(quint32)>& known,
                                       const std::function<void(const std::vector<quint32>&)>& group)
{
    // Tarjan's strongly connected components, with an explicit stack of frames in place of
    // recursion: a group is complete, and every group it holds handed over, when its first
    // food's frame ends.
    if (known(root))
        return;
    // order is the visit number; low is the smallest order this food reaches through its subtree
    // and through foods still open.
    struct Mark
    {
        quint32 order = 0;
        quint32 low = 0;
        bool open = true; // on the stack of the groups not handed over yet
    };
    // next is the index of the next component to look at, so the frame resumes there after a child
    // frame ends.
    struct Frame
    {
        quint32 id;
        size_t next;
    };
    std::unordered_map<quint32, Mark> marks;
    std::vector<quint32> open;
    std::vector<Frame> frames;
    quint32 counter = 0;
    const auto enter = [&](quint32 id) {
        marks.emplace(id, Mark{counter, counter, true});
        ++counter;
        open.push_back(id);
        frames.push_back({id, 0});
    };
    enter(root);
    while (!frames.empty()) {
        const quint32 id = frames.back().id;
        const std::vector<quint32>& parts = components(id);
        if (frames.back().next < parts.size()) {
            const quint32 part = parts[frames.back().next++];
            // A known food belongs to a group handed over by an earlier walk, so it can never join
            // a group of this one.
            if (known(part))
                continue;
            const auto it = marks.find(part);
            // An unvisited part is descended into; an open part belongs to a group still being
            // built and lowers this food's low; a closed part is in a finished group and is
            // ignored.
            if (it == marks.end())
                enter(part);
            else if (it->second.open)
                marks[id].low = std::min(marks[id].low, it->second.order);
            continue;
        }
        // Every part is looked at: the frame ends and its low is passed to the caller's frame.
        frames.pop_back();
        const Mark mine = marks[id];
        if (!frames.empty()) {
            Mark& caller = marks[frames.back().id];
            caller.low = std::min(caller.low, mine.low);
        }
        // Example: 5 holds 6 and 6 holds 5. 5 gets order 0 and 6 gets order 1. 6 sees 5 open, so
        // its low becomes 0. 6 ends with low 0, which differs from its order 1, so it is not a
        // root. 5 ends with low equal to order, pops 6 and then 5, and hands over {6, 5}.
        if (mine.low != mine.order)
            continue;
        std::vector<quint32> members;
        quint32 member = 0;
        do {
            member = open.back();
            open.pop_back();
            marks[member].open = false;
            members.push_back(member);
        } while (member != id);
        group(members);
    }
}

// A group of several foods always leads back to itself; a single food does so only when it lists
// itself.
bool CompositeGraph::IsCycle(const std::vector<quint32>& group, const Components& components)
{
    if (group.size() != 1)
        return group.size() > 1;
    const std::vector<quint32>& parts = components(group.front());
    return std::find(parts.begin(), parts.end(), group.front()) != parts.end();
}

// cameFrom keeps each food's predecessor, and its emplace queues each food once. Example: group
// {5, 6}, start 5. Part 6 is queued from 5, then 6 holds 5, which gives [6, 5], reversed to [5,
// 6]. A food holding itself gives [5].
std::vector<quint32> CompositeGraph::CycleFrom(quint32 start, const std::vector<quint32>& group) const
{
    // The shortest way back to start inside the group, breadth first.
    const std::unordered_set<quint32> inGroup(group.begin(), group.end());
    std::unordered_map<quint32, quint32> cameFrom;
    std::deque<quint32> pending{start};
    while (!pending.empty()) {
        const quint32 id = pending.front();
        pending.pop_front();
        for (quint32 part : ComponentsOf(id)) {
            if (part == start) {
                std::vector<quint32> cycle;
                for (quint32 at = id; at != start; at = cameFrom[at])
                    cycle.push_back(at);
                cycle.push_back(start);
                std::reverse(cycle.begin(), cycle.end());
                return cycle;
            }
            if (inGroup.count(part) && cameFrom.emplace(part, id).second)
                pending.push_back(part);
        }
    }
    return {};
}

std::vector<quint32> CompositeGraph::FirstCycle() const
{
    std::vector<quint32> composites;
    composites.reserve(m_components.size());
    for (const auto& [id, parts] : m_components)
        composites.push_back(id);
    // Fixes the walk order by id rather than by the hash map's order.
    std::sort(composites.begin(), composites.end());

    const Components components = [this](quint32 id) -> const std::vector<quint32>& {
        return ComponentsOf(id);
    };
    std::unordered_set<quint32> seen;
    const auto known = [&seen](quint32 id) { return seen.count(id) > 0; };
    std::vector<quint32> lowest; // the cyclic group with the lowest id
    quint32 lowestId = 0;
    for (quint32 id : composites) {
        InDependencyOrder(id, components, known, [&](const std::vector<quint32>& group) {
            // Marking the whole group seen makes later walks skip it; groups are disjoint, so two
            // groups never share a lowest id.
            seen.insert(group.begin(), group.end());
            if (!IsCycle(group, components))
                return;
            const quint32 least = *std::min_element(group.begin(), group.end());
            if (lowest.empty() || least < lowestId) {
                lowest = group;
                lowestId = least;
            }
        });
    }
    // CycleFrom starts at the group's lowest id, so the cycle begins there.
    return lowest.empty() ? std::vector<quint32>() : CycleFrom(lowestId, lowest);
}

std::vector<quint32> CompositeGraph::CycleThrough(quint32 food) const
{
    const Components components = [this](quint32 id) -> const std::vector<quint32>& {
        return ComponentsOf(id);
    };
    std::vector<quint32> cycle;
    // The food's own group is the last handed over.
    InDependencyOrder(
        food, components, [](quint32) { return false; },
        [&](const std::vector<quint32>& group) {
            if (std::find(group.begin(), group.end(), food) != group.end() && IsCycle(group, components))
                cycle = CycleFrom(food, group);
        });
    return cycle;
}

QString CompositeGraph::Describe(const std::vector<quint32>& cycle)
{
    // A single food gets its own wording; an empty cycle gives an empty text.
    if (cycle.size() == 1)
        return tr("food %1 holds itself").arg(cycle.front());
    QStringList links;
    for (size_t i = 0; i < cycle.size(); ++i)
        links << tr("food %1 holds food %2").arg(cycle[i]).arg(cycle[(i + 1) % cycle.size()]);
    return links.join(QStringLiteral(", "));
}
