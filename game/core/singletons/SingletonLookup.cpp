/*
 * Writes the log lines of the singleton lookup. The functions take the class name as plain text,
 * so the templates that call them need no logging code of their own.
 */
#include "game/core/singletons/SingletonLookup.hpp"

#include "engine/core/Log.hpp"

#include <string>

void SingletonLookup::WarnDestroyedOnQuit(std::string_view className) {
    engine::Log::Warning("[Singleton] Instance '" + std::string(className) +
                         "' already destroyed on application quit. Won't create again - returning null.");
}

// Runs while the copy already exists; the caller keeps that copy and adds the component to it.
void SingletonLookup::ReportTemplateWithout(std::string_view className) {
    engine::Log::Error("[Singleton] The template '" + std::string(className) + "' has no " +
                       std::string(className) + " component; adding one to its copy.");
}

// Reached only with two or more active instances, and only when the caller asked for
// Count::Logged.
void SingletonLookup::ReportCount(std::string_view className, std::size_t count) {
    engine::Log::Info("[Singleton] " + std::to_string(count) + " active instances of " +
                      std::string(className) + " found");
}

// Logs only: the extra instances stay alive and the lookup goes on with the first.
void SingletonLookup::ReportSeveral() {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
}

void SingletonLookup::ReportFound(const engine::GameObject& object) {
    engine::Log::Info("[Singleton] Using instance already created: " + object.name());
}
