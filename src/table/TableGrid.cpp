/*
 * Makes each grid position covered by at most one cell. Rows are walked top to bottom, and each
 * row's cells by column, while every column remembers the lowest row a kept cell reaches down to.
 * A cell is then dropped, or has its spans cut, so that it fits around those.
 */
#include "table/TableGrid.h"

#include "table/RptTable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vevezo {

void NormalizeGrid(TRptTable& table) {
    const int columns = table.ColumnCount();
    const int rows = table.RowCount();
    // For each column, the last row a cell above covers it down to (-1: none).
    std::vector<int> coveredTo(static_cast<size_t>(columns), -1);
    for (int r = 0; r < rows; ++r) {
        auto& cells = table.Rows()[r]->Cells();
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& a, const auto& b) { return a->col < b->col; });
        std::vector<std::unique_ptr<TRptTD>> kept;
        int freeFrom = 0; // the first column no cell of this row covers yet
        for (auto& cell : cells) {
            if (cell->col < freeFrom || cell->col >= columns || coveredTo[cell->col] >= r) {
                continue;
            }
            cell->rowSpan = std::clamp(cell->rowSpan, 0, rows - 1 - r);
            int span = 0;
            // The column span grows only over columns that no row span from above still covers.
            while (span < cell->colSpan && cell->col + span + 1 < columns &&
                   coveredTo[cell->col + span + 1] < r) {
                ++span;
            }
            cell->colSpan = span;
            for (int c = cell->col; c <= cell->col + span; ++c) {
                coveredTo[c] = r + cell->rowSpan;
            }
            freeFrom = cell->col + span + 1;
            kept.push_back(std::move(cell));
        }
        // Dropped cells are destroyed along with the old list.
        cells = std::move(kept);
    }
}

} // namespace vevezo
