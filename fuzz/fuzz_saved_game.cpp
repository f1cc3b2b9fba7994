// Fuzzes the reader of the saved game "data.bin": any bytes must give a usable record with logged
// errors, never a crash, and a record must read back equal from the text it is written as.

#include "game/core/data/Data.hpp"
#include "game/core/data/SaveUtils.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

namespace {

Data TemplateData() {
    Main main;
    main.m_coins = 40;
    main.m_levels = {{0}};
    main.m_unlockedSkin = {{"kid"}, {"shirt"}, {"sneakers"}, {"dust"}};
    return Data(main, Skin{"kid", "shirt", "sneakers", "dust"},
                Settings{1.0f, 0.5f, 2.0f, true, true, true, true});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The same parse the file layer does.
    const nlohmann::json root = nlohmann::json::parse(bytes, bytes + size, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return 0;
    }
    Data data = TemplateData();
    data.Overlay(root, "data.bin:");
    const Data fresh = Data::FromJson(root, "cloud save:");

    for (const Data* record : {static_cast<const Data*>(&data), &fresh}) {
        const std::string text = nlohmann::ordered_json(*record).dump(
            SaveUtils::COMPACT, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        const Data again = Data::FromJson(nlohmann::json::parse(text), "again:");
        if (!(again == *record)) {
            __builtin_trap();
        }
    }
    return 0;
}
