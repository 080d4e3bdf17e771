/*
 * Serves a recorded walk through calls to Qt views as a one-column tree. Nodes lie in one flat
 * vector, and a node's position there is the internal id of its index, so index(), parent() and
 * data() lead back to it. What counts as begun, returned or current is read from m_seen, the
 * model's own copy of the step, not from the live walk. follow() moves that copy on and announces
 * the difference; until it is called, views keep seeing the older step. m_seen holds a value
 * exactly when m_walk is set.
 */
#include "outline.h"

#include "calltree.h"

#include <QFont>

namespace {

bool sameStep(const Walk &a, const Walk &b)
{
    // Entering a call and returning from it share one path, so the phase must match too.
    return a.phase() == b.phase() && a.place().path == b.place().path;
}

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

Outline::Outline(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void Outline::setWalk(const Walk *walk)
{
    beginResetModel();
    m_walk = walk;
    m_seen.reset();
    m_nodes.clear();
    if (walk) {
        m_seen.emplace(*walk);
        const Engine &run = walk->run();
        // The root is node 0 with parent -1, made even before it begins; rowCount() hides it while
        // the phase is Before.
        m_nodes.push_back({{}, run.root(), -1, 0, std::vector<int>(std::size_t(run.children(run.root())), -1)});
    }
    endResetModel();
}

void Outline::follow()
{
    if (!m_walk || sameStep(*m_seen, *m_walk))
        return;
    // Rows once made stay while the steps go on a row at a time; past a few
    // thousand the outline starts afresh with only the way to the current
    // call, so a long play keeps its pace and its memory.
    constexpr std::size_t mostRows = 4096;
    // Both directions are tried on copies, since forward() and back() move the walk they are
    // called on.
    Walk ahead = *m_seen, behind = *m_seen;
    const bool forward = ahead.forward() && sameStep(ahead, *m_walk);
    const bool back = !forward && behind.back() && sameStep(behind, *m_walk);
    // The step taken either way: a call begun (a row comes or goes) or a
    // call returned (a row's value does).
    const Walk &later = forward ? *m_walk : *m_seen;
    if ((forward || back) && later.phase() == Walk::Phase::Entered && m_nodes.size() < mostRows) {
        // Copied, because after a step back later refers to *m_seen, which the emplace below
        // replaces.
        const Path path = later.place().path;
        // Rows under a row never shown change unannounced.
        const int parentNode = path.depth() == 0 ? 0 : existing(path.first(path.depth() - 1));
        if (parentNode < 0) {
            m_seen.emplace(*m_walk);
            return;
        }
        const QModelIndex up = path.depth() == 0 ? QModelIndex() : indexOfNode(parentNode);
        const int row = path.depth() == 0 ? 0 : path.last();
        if (forward) {
            // rowCount() counts from m_seen, so m_seen may change only between the begin and end
            // calls. With children 0 and 1 begun, entering child 2 inserts row 2 and the count
            // goes from 2 to 3.
            beginInsertRows(up, row, row);
            m_seen.emplace(*m_walk);
            endInsertRows();
        } else {
            // The node itself stays in m_nodes, so stepping forward again finds it through its
            // parent's children.
            beginRemoveRows(up, row, row);
            m_seen.emplace(*m_walk);
            endRemoveRows();
        }
        return;
    }
    if ((forward || back) && later.phase() != Walk::Phase::Entered) {
        const Path path = later.place().path;
        // Moved before the signal, as views answer dataChanged by reading data() again. A row not
        // yet made needs no signal: it will read the new step once asked for.
        m_seen.emplace(*m_walk);
        if (const int node = existing(path); node >= 0) {
            const QModelIndex at = indexOfNode(node);
            emit dataChanged(at, at);
            if (path.depth() > 0) {
                const QModelIndex up = at.parent();
                emit dataChanged(up, up);
            }
        }
        return;
    }
    beginResetModel();
    m_seen.emplace(*m_walk);
    m_nodes.resize(1);
    // The old entries point at nodes just dropped; -1 lets child() make them anew.
    std::fill(m_nodes[0].children.begin(), m_nodes[0].children.end(), -1);
    endResetModel();
}

int Outline::child(int node, int row) const
{
    if (const int made = m_nodes[std::size_t(node)].children[std::size_t(row)]; made >= 0)
        return made;
    const Engine &run = m_walk->run();
    // Path and call are copied and the node is looked up by number each time, because push_back
    // may move the vector and leave references dangling.
    Path path = m_nodes[std::size_t(node)].path;
    path.push(row);
    const Call call = run.child(m_nodes[std::size_t(node)].call, row);
    m_nodes.push_back({path, call, node, row, std::vector<int>(std::size_t(run.children(call)), -1)});
    const int made = int(m_nodes.size()) - 1;
    m_nodes[std::size_t(node)].children[std::size_t(row)] = made;
    return made;
}

QModelIndex Outline::indexOfNode(int node) const
{
    // The id stays valid until the next reset, as nodes are only appended in between.
    return createIndex(m_nodes[std::size_t(node)].row, 0, quintptr(node));
}

int Outline::existing(const Path &path) const
{
    int node = 0;
    // A leg stands for the same child taken several times: child 0 with times 3 goes down three
    // levels. A node of -1 ends the descent.
    for (const Path::Leg &leg : path.legs())
        for (std::uint64_t k = 0; k < leg.times && node >= 0; ++k)
            node = m_nodes[std::size_t(node)].children[leg.child];
    return node;
}

QModelIndex Outline::indexOf(const Path &path)
{
    // A call not begun has no row in rowCount(), so it gets no index either.
    if (!m_walk || !m_seen->begun(path))
        return {};
    int node = 0;
    for (const Path::Leg &leg : path.legs())
        for (std::uint64_t k = 0; k < leg.times; ++k)
            node = child(node, leg.child);
    return indexOfNode(node);
}

std::optional<Path> Outline::pathAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return std::nullopt;
    return m_nodes[std::size_t(index.internalId())].path;
}

QModelIndex Outline::index(int row, int column, const QModelIndex &parent) const
{
    // The bound from rowCount() also keeps child() within the children vector.
    if (!m_walk || column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return indexOfNode(0);
    return indexOfNode(child(int(parent.internalId()), row));
}

QModelIndex Outline::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const int up = m_nodes[std::size_t(child.internalId())].parent;
    return up < 0 ? QModelIndex() : indexOfNode(up);
}

int Outline::rowCount(const QModelIndex &parent) const
{
    if (!m_walk || m_seen->phase() == Walk::Phase::Before)
        return 0;
    if (!parent.isValid())
        return 1;
    const Node &node = m_nodes[std::size_t(parent.internalId())];
    // Children begin in order: those begun so far.
    int rows = 0;
    // Stops at the first child not begun: of three children with two begun, the third ends the
    // loop and the result is 2.
    for (int k = 0; k < int(node.children.size()); ++k) {
        Path down = node.path;
        down.push(k);
        if (!m_seen->begun(down))
            break;
        ++rows;
    }
    return rows;
}

int Outline::columnCount(const QModelIndex &) const
{
    return 1;
}

QString Outline::spoken(const Path &path, const Call &call) const
{
    const Engine &run = m_walk->run();
    // Depth is spoken from 1, so a call.depth of 2 is read as "Tiefe 3".
    QString text = tr("Aufruf %1, Tiefe %2").arg(qs(run.text(call)), qs(grouped(call.depth + 1)));
    // What the call costs, itself included: heard row by row, the counts
    // show where the work lies.
    const Count calls = run.calls(call);
    text += calls.small() == 1u ? tr(", 1 Aufruf") : tr(", %1 Aufrufe").arg(CallTree::shortCount(calls));
    if (m_seen->hasReturned(path)) {
        text += tr(", gibt %1 zurück").arg(qs(run.valueText(call).value_or("0")));
        if (run.isBaseCase(call))
            text += tr(", Basisfall");
        // An overflow takes precedence over the mathematical value; an empty true value selects
        // the wording without a number.
        if (run.wraps(call)) {
            const QString truth = qs(run.trueValue(call));
            text += truth.isEmpty() ? tr(", Überlauf: aus übergelaufenen Summen gebaut")
                                    : tr(", Überlauf: wahrer Wert %1").arg(truth);
        } else if (const std::string math = run.mathematicalValue(call); !math.empty())
            text += tr(", mathematisch %1").arg(qs(math));
    } else if (m_seen->failedHere() && path == m_seen->place().path) {
        text += tr(", bricht ab mit der Meldung „%1“").arg(qs(run.failure(call)));
    } else {
        text += tr(", läuft noch");
    }
    if (path == m_seen->place().path)
        text += tr(", aktueller Aufruf");
    return text;
}

QVariant Outline::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node &node = m_nodes[std::size_t(index.internalId())];
    const Engine &run = m_walk->run();
    switch (role) {
    case Qt::DisplayRole: {
        QString text = qs(m_seen->label(node.path, node.call));
        // Only one suffix is shown, overflow first, then the mathematical value, then the base
        // case, whereas spoken() can name the base case beside either of the others.
        if (m_seen->hasReturned(node.path)) {
            if (run.wraps(node.call))
                text += tr("  ⚠ Überlauf");
            else if (!run.mathematicalValue(node.call).empty())
                text += tr("  (mathematisch %1)").arg(qs(run.mathematicalValue(node.call)));
            else if (run.isBaseCase(node.call))
                text += tr("  (Basisfall)");
        }
        return text;
    }
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return spoken(node.path, node.call);
    case Qt::FontRole:
        if (node.path == m_seen->place().path) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant Outline::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Aufrufe");
    return {};
}
