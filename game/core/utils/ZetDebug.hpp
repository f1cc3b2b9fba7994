#pragma once
// The game's log lines that name who wrote them: the writing object's class name without its
// namespace, "::" and the message ("ZetNetworkManager::OnClientSceneChanged").

#include <string_view>

namespace engine {
class Component;
}

class ZetDebug {
public:
    static void Log(const engine::Component& context, std::string_view message);
    static void LogWarning(const engine::Component& context, std::string_view message);
    static void LogError(const engine::Component& context, std::string_view message);
};
