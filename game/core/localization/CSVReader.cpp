#include "game/core/localization/CSVReader.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstddef>

namespace Kelp::Localization {

CsvGrid::CsvGrid(int width, std::vector<std::vector<std::string>> rows)
    : m_width(width), m_rows(std::move(rows)) {}

const std::string* CsvGrid::at(int column, int row) const {
    if (column < 0 || row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        return nullptr;
    }
    const std::vector<std::string>& cells = m_rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)]
                                                           : nullptr;
}

namespace {

bool EndsUnquotedField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// Where the quoted field opening at `open` closes, or npos when it never does. The field holds one
// or more units (a character other than a quote, or a doubled quote) and closes at a quote. When the
// line ends before a lone closing quote, the last doubled quote that follows at least one unit is
// read as unit end plus closing quote instead.
std::size_t QuotedFieldEnd(std::string_view line, std::size_t open) {
    std::size_t lastUsablePair = std::string_view::npos;
    std::size_t at = open + 1;
    while (at < line.size()) {
        if (line[at] != '"') {
            ++at;
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            if (at > open + 1) {
                lastUsablePair = at;
            }
            at += 2;
        } else {
            return at > open + 1 ? at : std::string_view::npos;
        }
    }
    return lastUsablePair;
}

std::string ReplaceDoubledQuotes(std::string_view field) {
    std::string result;
    result.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        result += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') {
            ++i;
        }
    }
    return result;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
        if (end == std::string_view::npos) {
            return lines;
        }
        begin = end + 1;
    }
}

} // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    const auto skipComma = [&] {
        if (at < line.size() && line[at] == ',') {
            ++at;
        }
    };
    while (at < line.size()) {
        if (EndsUnquotedField(line[at])) {
            fields.emplace_back();
            // A comma belongs to the empty field; a line break is only looked at, then passed.
            ++at;
            continue;
        }
        if (line[at] == '"') {
            if (const std::size_t close = QuotedFieldEnd(line, at); close != std::string_view::npos) {
                fields.emplace_back(line.substr(at + 1, close - at - 1));
                at = close + 1;
                skipComma();
                continue;
            }
        }
        const std::size_t begin = at;
        while (at < line.size() && !EndsUnquotedField(line[at])) {
            ++at;
        }
        fields.emplace_back(line.substr(begin, at - begin));
        skipComma();
    }
    return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    const std::vector<std::string_view> lines = SplitLines(csvText);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    std::size_t width = 0;
    for (std::size_t y = 0; y < lines.size(); ++y) {
        if (std::count(lines[y].begin(), lines[y].end(), '"') % 2 != 0) {
            engine::Log::Error("CSVReader: line " + std::to_string(y + 1) +
                               " has an unbalanced quote; its quotes are read as plain characters where they "
                               "open no field");
        }
        std::vector<std::string> fields = SplitCsvLine(lines[y]);
        for (std::string& field : fields) {
            field = ReplaceDoubledQuotes(field);
        }
        rows.push_back(std::move(fields));
        width = std::max(width, rows.back().size());
    }
    return CsvGrid(static_cast<int>(width), std::move(rows));
}

} // namespace Kelp::Localization
