/*
 * Takes the whole log into memory first, then parses each piece that ends in a line feed; a
 * missing or empty file gives no records.
 */
#include "tests/support/EventLines.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

std::vector<nlohmann::json> ReadEventLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<nlohmann::json> records;
    for (std::size_t start = 0, end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        // An empty or malformed line makes parse throw.
        records.push_back(nlohmann::json::parse(std::string_view(text).substr(start, end - start)));
    }
    return records;
}
