#pragma once

// The calls as a tree list: each call a row under its caller, in the order
// they are called, with a spoken text for screen readers. It shows the calls
// begun up to the step it was last told, and moves on by one row per step,
// so a view keeps its place and a screen reader hears the new call. Rows are
// made as a view asks for them: a run of any size costs only what is open.

#include "walk.h"

#include <QAbstractItemModel>

#include <optional>
#include <vector>

class Outline : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit Outline(QObject *parent = nullptr);

    // A new run: shown afresh.
    void setWalk(const Walk *walk);
    // Catches up with the walk: one step by a row, further afresh.
    void follow();

    // The row of a call begun, made as far down as needed.
    QModelIndex indexOf(const Path &path);
    std::optional<Path> pathAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What a screen reader says for a call: "Aufruf Fib(3), Tiefe 3, 3
    // Aufrufe, gibt 2 zurück"; whether its row is folded, the view's state
    // says.
    QString spoken(const Path &path, const Call &call) const;

private:
    struct Node {
        Path path;
        Call call;
        int parent;
        int row;
        std::vector<int> children; // -1 until asked for
    };
    int child(int node, int row) const;
    // The node made for a path, or -1.
    int existing(const Path &path) const;
    QModelIndex indexOfNode(int node) const;

    const Walk *m_walk = nullptr;
    std::optional<Walk> m_seen; // the step shown
    mutable std::vector<Node> m_nodes;
};
