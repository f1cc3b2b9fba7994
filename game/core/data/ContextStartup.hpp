#pragma once
// The start-up steps other subsystems hang on the game context's creation. The analytics layer and
// the attribution tracker start before the saved game is loaded, the advertising layer after it;
// the services layer adds those steps when the game starts, before the context is first used.

#include <functional>

class ContextStartup {
public:
    enum class Stage { BeforeLoad, AfterLoad };

    // Steps of a stage run in the order they were added.
    static void Add(Stage stage, std::function<void()> step);
    static void Run(Stage stage);
    static void Clear();
};
