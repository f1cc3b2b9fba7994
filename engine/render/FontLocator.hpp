#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The file of the installed font that best matches a family name, as fontconfig chooses it. Falls back
// to DejaVu Sans at its Debian path when fontconfig finds nothing; empty (and logged) when even that
// file is missing.
std::filesystem::path FindFontFile(std::string_view family);

} // namespace engine
