// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace kymata {

// A table of displacements u(node, row) in double precision, zero when made.
// Cells are stored with the node index varying fastest, so one time row is
// contiguous: element (node, row) sits at node + nodes * row.
//
// Every index is checked by an assertion in debug and sanitized builds; a
// release build reads and writes without checks.
class Table {
public:
    Table(int nodes, int rows)
        : nodes_(nodes), rows_(rows), cells_(static_cast<std::size_t>(nodes) * rows, 0.0)
    {
    }

    double& operator()(int node, int row)
    {
        return cells_[index(node, row)];
    }

    double operator()(int node, int row) const
    {
        return cells_[index(node, row)];
    }

    int nodes() const { return nodes_; }
    int rows() const { return rows_; }

private:
    std::size_t index(int node, int row) const
    {
        assert(node >= 0 && node < nodes_ && "table node index out of range");
        assert(row >= 0 && row < rows_ && "table row index out of range");
        return static_cast<std::size_t>(node) + static_cast<std::size_t>(nodes_) * row;
    }

    int nodes_;
    int rows_;
    std::vector<double> cells_;
};

} // namespace kymata
