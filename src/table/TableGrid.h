#pragma once

namespace vevezo {

class TRptTable;

// Brings a grid read from a file within its own rules: a cell lies on the columns (one whose
// first column is beyond them is dropped, spans are cut to the columns and rows), every position
// is covered by one cell at most (a cell reaching a position an earlier cell covers, in row and
// then column order, is cut before it or dropped when its own position is taken), and each row
// lists its cells by column.
void NormalizeGrid(TRptTable& table);

} // namespace vevezo
