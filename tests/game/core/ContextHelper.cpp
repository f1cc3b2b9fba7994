// A separate process for the saved-game tests: it uses the game context on a given data folder.
//
//   game_core_context_helper --data-dir DIR save COINS   adds COINS, opens chest 7 and level 1, saves
//   game_core_context_helper --data-dir DIR print        prints the loaded saved game as JSON
//   game_core_context_helper --data-dir DIR save-loop    saves changing content until it is killed,
//                                                         printing "saving" after the first save

#include "game/core/data/Context.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: game_core_context_helper --data-dir DIR (save COINS | print | save-loop)\n";
    return 2;
}

int SaveOnce(int coins) {
    Context* context = Context::Instance();
    Context::Data().AddCoins(coins);
    context->OpenChest(7);
    context->OpenLevel(1);
    return context->Save() ? 0 : 1;
}

int Print() {
    std::cout << nlohmann::ordered_json(Context::Data()).dump() << std::endl;
    return 0;
}

// Alternates a large and a small saved game, so a torn write could never pass for a whole file.
[[noreturn]] void SaveForever() {
    Context* context = Context::Instance();
    for (long round = 0;; ++round) {
        auto& chests = Context::Data().MutableMain().m_chests;
        chests.assign(round % 2 == 0 ? 40000 : 3, static_cast<int>(round));
        Context::Data().AddCoins(1);
        if (!context->Save()) {
            std::exit(1);
        }
        if (round == 0) {
            std::cout << "saving" << std::endl;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string_view(argv[1]) != "--data-dir") {
        return Usage();
    }
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine{{true, argv[2]}};
    Context::RegisterTemplate();
    const std::string_view command = argv[3];
    if (command == "save" && argc == 5) {
        return SaveOnce(std::atoi(argv[4]));
    }
    if (command == "print") {
        return Print();
    }
    if (command == "save-loop") {
        SaveForever();
    }
    return Usage();
}
