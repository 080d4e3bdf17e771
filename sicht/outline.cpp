/*
 * Qt item model over a recorded run in which the index's internal id is the call's number, so no
 * tree of nodes is kept. What exists at any moment follows from m_shown, the count of steps shown:
 * a call has a row once its enter step lies below that count, and a value once its leave step
 * does. setWalk() resets the model to a walk, and follow() must run after the walk moves so that
 * views hear of the change. The walk is only pointed to and has to outlive its use here.
 */
#include "outline.h"

#include "walk.h"

#include <QFont>

Outline::Outline(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void Outline::setWalk(const Walk *walk)
{
    beginResetModel();
    m_walk = walk;
    m_shown = walk ? walk->position() : 0;
    endResetModel();
}

// Steps count from 0, so m_shown = 3 means steps 0, 1 and 2 have happened. Needs a walk: callers
// check m_walk first or hold a valid index.
bool Outline::begun(std::uint32_t call) const
{
    return m_walk->recording().enterStep(call) < m_shown;
}

bool Outline::returned(std::uint32_t call) const
{
    return m_walk->recording().leaveStep(call) < m_shown;
}

void Outline::follow()
{
    if (!m_walk)
        return;
    const Recording &r = m_walk->recording();
    // Written as target + 1 rather than m_shown - 1, which would wrap round at 0 in unsigned
    // arithmetic.
    const std::uint32_t target = m_walk->position();
    // One step: a row comes or goes, or a row's value does. Further: afresh.
    if (target == m_shown + 1 || target + 1 == m_shown) {
        const bool ahead = target > m_shown;
        // Going ahead from 4 to 5 plays step 4; going back from 5 to 4 undoes that same step 4.
        // Either way it is the smaller of the two positions.
        const auto step = r.step(ahead ? m_shown : target);
        const std::uint32_t call = step.call;
        if (step.leaving) {
            // A return leaves the rows as they are in both directions, so changed data is enough.
            // The caller is reported too, as it becomes or stops being the current call.
            m_shown = target;
            const QModelIndex at = indexOf(call);
            emit dataChanged(at, at);
            if (r.parent(call) != Recording::none) {
                const QModelIndex up = indexOf(r.parent(call));
                emit dataChanged(up, up);
            }
            return;
        }
        const std::uint32_t up = r.parent(call);
        const QModelIndex parentIndex = up == Recording::none ? QModelIndex() : indexOf(up);
        const int row = int(r.childIndex(call));
        if (ahead) {
            beginInsertRows(parentIndex, row, row);
            // m_shown has to change between begin and end: rowCount() reads it, and Qt expects the
            // old count before and the new one after.
            m_shown = target;
            endInsertRows();
        } else {
            beginRemoveRows(parentIndex, row, row);
            m_shown = target;
            endRemoveRows();
        }
        return;
    }
    if (target != m_shown) {
        beginResetModel();
        m_shown = target;
        endResetModel();
    }
}

QModelIndex Outline::indexOf(std::uint32_t call) const
{
    if (!m_walk || call == Recording::none || !begun(call))
        return {};
    return createIndex(int(m_walk->recording().childIndex(call)), 0, quintptr(call));
}

std::uint32_t Outline::callAt(const QModelIndex &index) const
{
    return index.isValid() ? std::uint32_t(index.internalId()) : Recording::none;
}

QModelIndex Outline::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_walk || column != 0 || row < 0)
        return {};
    const Recording &r = m_walk->recording();
    std::uint32_t call;
    // The top level has one row, call 0. The check against calls() below covers a recording
    // without calls.
    if (!parent.isValid()) {
        call = row == 0 ? 0 : Recording::none;
    } else {
        call = r.firstChild(callAt(parent));
        for (int k = 0; k < row && call != Recording::none; ++k)
            call = r.nextSibling(call);
    }
    if (call == Recording::none || call >= r.calls() || !begun(call))
        return {};
    return createIndex(row, 0, quintptr(call));
}

QModelIndex Outline::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOf(m_walk->recording().parent(callAt(child)));
}

int Outline::rowCount(const QModelIndex &parent) const
{
    if (!m_walk || m_shown == 0)
        return 0;
    if (!parent.isValid())
        return 1;
    const Recording &r = m_walk->recording();
    int rows = 0;
    // Siblings begin in order, so the first one not begun ends the count.
    for (std::uint32_t c = r.firstChild(callAt(parent)); c != Recording::none && begun(c); c = r.nextSibling(c))
        ++rows;
    return rows;
}

int Outline::columnCount(const QModelIndex &) const
{
    return 1;
}

QString Outline::spoken(std::uint32_t call) const
{
    const Recording &r = m_walk->recording();
    QString text = "Aufruf " + QString::fromStdString(callText(r.call(call))) + ", Tiefe "
                   + QString::number(r.depth(call) + 1);
    if (returned(call)) {
        text += ", gibt " + QString::number(r.result(call)) + " zurück";
        if (r.firstChild(call) == Recording::none)
            text += ", Basisfall";
        if (m_walk->wraps(call))
            text += ", Überlauf: wahrer Wert " + QString::fromStdString(exactText(exactValue(r.call(call))));
    } else if (r.end() == Recording::End::Failed && r.failedCall() == call && m_shown == r.steps()) {
        text += ", bricht ab: " + QString::fromStdString(r.failure());
    } else {
        text += ", läuft noch";
    }
    // The walk may have moved before follow() caught up; then no call is spoken of as the current
    // one.
    if (call == m_walk->current() && m_shown == m_walk->position())
        text += ", aktueller Aufruf";
    return text;
}

QVariant Outline::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const std::uint32_t call = callAt(index);
    const Recording &r = m_walk->recording();
    switch (role) {
    case Qt::DisplayRole: {
        QString text = QString::fromStdString(callText(r.call(call)));
        if (returned(call)) {
            text += " = " + QString::number(r.result(call));
            // The row has room for one remark, and an overflow goes before the base case; spoken()
            // gives both.
            if (m_walk->wraps(call))
                text += QStringLiteral("  ⚠ Überlauf");
            else if (r.firstChild(call) == Recording::none)
                text += QStringLiteral("  (Basisfall)");
        } else if (r.end() == Recording::End::Failed && r.failedCall() == call && m_shown == r.steps()) {
            text += ": " + QString::fromStdString(r.failure());
        }
        return text;
    }
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return spoken(call);
    case Qt::FontRole:
        if (call == m_walk->current()) {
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
        return QStringLiteral("Aufrufe");
    return {};
}
