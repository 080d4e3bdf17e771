#pragma once

// The calls as a tree list: each call a row under its caller, in the order
// they are called, with a spoken text for screen readers. It shows the calls
// begun up to the position it was last told, and moves on by one row per
// step, so a view keeps its place and a screen reader hears the new call.

#include <QAbstractItemModel>

#include <cstdint>

class Walk;

class Outline : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit Outline(QObject *parent = nullptr);

    // A new run, or the same run recorded further: shown afresh.
    void setWalk(const Walk *walk);
    // Catches up with the walk's position.
    void follow();

    QModelIndex indexOf(std::uint32_t call) const;
    std::uint32_t callAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What a screen reader says for a call: "Aufruf Fib(3), Tiefe 3, gibt 2
    // zurück, Basisfall".
    QString spoken(std::uint32_t call) const;

private:
    bool begun(std::uint32_t call) const;
    bool returned(std::uint32_t call) const;

    const Walk *m_walk = nullptr;
    std::uint32_t m_shown = 0; // the position shown
};
