#pragma once
// Splits the CSV text of a localization table into a grid of cells.
//
// Lines are split at "\n". A line's fields are read left to right: a comma (or a carriage return)
// where a field would start is an empty field; a field that starts with a quote runs to the next
// quote that is not doubled and may hold commas; any other field runs to the next comma or carriage
// return. A comma after a field is consumed with it, so a trailing comma adds no empty field. A
// quote that is never closed is kept as an ordinary character of an unquoted field. Doubled quotes
// become single ones when the grid is built.

#include <string>
#include <string_view>
#include <vector>

namespace Kelp::Localization {

// Cells indexed [column, row]; a cell no line filled is none. Rows are stored as read, so a wide
// line among many short ones costs no memory for the cells it leaves empty.
class CsvGrid {
public:
    CsvGrid(int width, std::vector<std::vector<std::string>> rows);

    int width() const { return m_width; }
    // One row per line, plus the empty last row.
    int height() const { return static_cast<int>(m_rows.size()) + 1; }
    // The cell's text, or nullptr for none.
    const std::string* at(int column, int row) const;

private:
    int m_width;
    std::vector<std::vector<std::string>> m_rows;
};

class CSVReader {
public:
    // One column per field of the widest line and one row per line, plus an empty last row.
    static CsvGrid SplitCsvGrid(std::string_view csvText);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
};

} // namespace Kelp::Localization
