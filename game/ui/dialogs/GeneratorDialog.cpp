/*
 * Builds a window with a grid of ten numbered buttons and turns a press into a request for a
 * generated level. `Build` makes the frame, adds the dialog to the window's object and binds each
 * button to `Begin` with its own complexity. `Begin` closes the window, stores the choice in
 * `Mail` under the generator scene's name and then sends the request. The dialog keeps nothing of
 * the choice itself.
 */
#include "game/ui/dialogs/GeneratorDialog.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <string>

namespace {

constexpr engine::Vector2 GENERATOR_WINDOW{980.0f, 560.0f};
constexpr int COLUMNS = 5;
constexpr float CELL = 132.0f;
constexpr float SPACING = 36.0f;

} // namespace

GeneratorDialog& GeneratorDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "GeneratorDialog", GENERATOR_WINDOW, 580.0f, "ui.dialog.generator.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<GeneratorDialog>();
    dialog.m_root = &frame;
    UiFactory::Label(frame, "Text", "ui.dialog.generator.complexity", 32,
                     UiPlace::At({0.5f, 0.5f}, {860.0f, 60.0f}, {0.0f, 170.0f}));
    // Centres the grid on x = 0: five cells at a step of 168 give -168 * 4 * 0.5 = -336 for the
    // first column and 336 for the last.
    const float firstX = -(CELL + SPACING) * (COLUMNS - 1) * 0.5f;
    for (int complexity = 1; complexity <= MAX_COMPLEXITY; ++complexity) {
        const int column = (complexity - 1) % COLUMNS;
        const int line = (complexity - 1) / COLUMNS;
        const std::string number = std::to_string(complexity);
        // Gentle levels are white, the harder half takes the accent colour.
        engine::ui::Image& face = UiFactory::Panel(
            frame, "Complexity " + number, complexity <= COLUMNS ? "ui/button_secondary" : "ui/button_primary",
            UiPlace::At({0.5f, 0.5f}, {CELL, CELL},
                        {firstX + column * (CELL + SPACING), 45.0f - line * (CELL + SPACING)}));
        UiFactory::Text(face.transform(), "Label", number, UiFactory::TITLE_SIZE,
                        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 6.0f}});
        auto& button = face.gameObject().AddComponent<engine::ui::Button>();
        // The complexity is captured by value and the dialog through a `Ref`, so a click after the
        // dialog is gone does nothing.
        ClickHandler::Bind(button, [ref = engine::Ref<GeneratorDialog>(&dialog), complexity] {
            if (GeneratorDialog* live = ref.get()) {
                live->Begin(complexity);
            }
        });
    }
    UiFactory::Label(frame, "Easy", "ui.dialog.generator.easy", 26,
                     UiPlace::At({0.5f, 0.0f}, {300.0f, 40.0f}, {firstX + 60.0f, 50.0f}));
    UiFactory::Label(frame, "Hard", "ui.dialog.generator.hard", 26,
                     UiPlace::At({0.5f, 0.0f}, {300.0f, 40.0f}, {-firstX - 60.0f, 50.0f}));
    UiFactory::CloseButton(frame, ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

void GeneratorDialog::Begin(int complexity) {
    HideImmediately();
    // The mail is stored before the request goes out, so it is already there when the scene loads.
    // The seed travels only in the message.
    Mail::AddPackage(Scenes::GENERATOR, MailKeys::LEVEL_NUMBER, 1);
    Mail::AddPackage(Scenes::GENERATOR, MailKeys::COMPLEXITY, complexity);
    LoadGeneratorLevelMessage message;
    message.LevelNumber = 1;
    message.Complexity = complexity;
    message.Seed = engine::Random::Range(SEED_MIN, SEED_MAX);
    ServerRequest::Send(message);
}
