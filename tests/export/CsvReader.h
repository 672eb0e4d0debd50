// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Reads back the program's CSV the way a script would: "# key: value"
// settings, one header line, then lines of comma-separated cells.
struct ReadCsv {
    std::map<std::string, std::string> settings;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> lines;
};

inline std::vector<std::string> splitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream stream(line);
    while (std::getline(stream, cell, ',')) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

inline ReadCsv readCsv(const std::string& text)
{
    ReadCsv csv;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (line.rfind("# ", 0) == 0) {
            const auto colon = line.find(": ");
            csv.settings[line.substr(2, colon - 2)] = line.substr(colon + 2);
        } else if (csv.header.empty()) {
            csv.header = splitCells(line);
        } else {
            csv.lines.push_back(splitCells(line));
        }
    }
    return csv;
}

// The number a cell holds, read in the "C" notation whatever the locale;
// a cell that is not wholly one number reads as NaN.
template <typename Number = double>
Number numberIn(const std::string& cell)
{
    Number value{};
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (result.ec != std::errc() || result.ptr != cell.data() + cell.size()) {
        return std::numeric_limits<Number>::quiet_NaN();
    }
    return value;
}
