#pragma once
// The pieces menus and windows are built from, in the house look: rounded panels and buttons cut in
// nine parts, ink labels from localization keys, icons. Sizes and positions are reference pixels of
// the canvas (1280 x 720 on a 16:9 screen; the height stays 720 on wider ones).

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine::ui

namespace Kelp::UI {
class Toggle;
}

// Where an element sits in its parent: its anchors (both at one point unless stretched), its pivot,
// size and offset from the anchor.
struct UiPlace {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 position;

    // Pinned to one point of the parent (0..1 on each axis), with the pivot on the same point by
    // default.
    static UiPlace At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {});
    // The parent's whole rectangle.
    static UiPlace Fill();
};

class UiFactory {
public:
    // What a window is made of: its object (the full-screen dim), the panel that opens and closes, and
    // the title on the ribbon across the panel's top edge.
    struct WindowParts {
        engine::GameObject& object;
        engine::Transform& frame;
        engine::ui::Text& title;
    };

    static constexpr engine::Color INK{0.114f, 0.149f, 0.231f, 1.0f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    // Behind windows, so the world or menu under them steps back.
    static constexpr engine::Color DIM{0.114f, 0.149f, 0.231f, 0.55f};
    // The primary buttons' yellow, for what a slider has filled.
    static constexpr engine::Color ACCENT{0.98f, 0.76f, 0.22f, 1.0f};
    // A slider's empty track.
    static constexpr engine::Color TRACK{0.80f, 0.84f, 0.90f, 1.0f};
    static constexpr int TITLE_SIZE = 44;
    // The rounded art is drawn at twice its size with corners of 44 pixels there: the nine parts'
    // border in the art's pixels, and reference pixels per art pixel.
    static constexpr float SLICE_BORDER = 50.0f;
    static constexpr float SLICE_SCALE = 0.5f;
    static constexpr int BUTTON_TEXT_SIZE = 34;

    // The text of a localization key in the current language (the key itself before localization is up).
    static std::string Localized(const std::string& key);
    // A new UI element under `parent`.
    static engine::GameObject& Element(engine::Transform& parent, std::string name, const UiPlace& place);
    // A picture; `sprite` names baked art ("ui/icon_home"); empty fills with the colour.
    static engine::ui::Image& Picture(engine::Transform& parent, std::string name, std::string_view sprite,
                                      const UiPlace& place, engine::Color color = WHITE);
    // A picture of the house's rounded art, cut in nine parts (panels, buttons, tiles).
    static engine::ui::Image& Panel(engine::Transform& parent, std::string name, std::string_view sprite,
                                    const UiPlace& place);
    // A text showing a localization key, refreshed when the language changes.
    static engine::ui::Text& Label(engine::Transform& parent, std::string name, std::string key, int fontSize,
                                   const UiPlace& place, engine::Color color = INK);
    // A text set by code.
    static engine::ui::Text& Text(engine::Transform& parent, std::string name, std::string text, int fontSize,
                                  const UiPlace& place, engine::Color color = INK);
    // A full-size dim that catches every pointer, so nothing behind a window can be touched.
    static engine::ui::Image& Dim(engine::Transform& parent);
    // A window over everything under `parent`: a dim (unless `dim` is off), a panel of `size` in the
    // middle (`offset` from it) and a title ribbon `ribbonWidth` wide showing `titleKey`, or a text
    // set by code when empty.
    static WindowParts Window(engine::Transform& parent, std::string name, engine::Vector2 size,
                              float ribbonWidth, std::string titleKey, engine::Vector2 offset = {},
                              bool dim = true);
    // A wide button (primary: accent yellow, else white) with an optional icon left of its label.
    static engine::ui::Button& WideButton(engine::Transform& parent, std::string name, bool primary,
                                          std::string labelKey, std::string_view iconSprite,
                                          const UiPlace& place, std::function<void()> action);
    // A round white button with an icon.
    static engine::ui::Button& RoundButton(engine::Transform& parent, std::string name,
                                           std::string_view iconSprite, const UiPlace& place,
                                           std::function<void()> action);
    // The round close button on a window panel's upper-right corner.
    static engine::ui::Button& CloseButton(engine::Transform& frame, std::function<void()> action);
    // A wide on/off button showing "On" or "Off" in the toggle's colours.
    static Kelp::UI::Toggle& Switch(engine::Transform& parent, std::string name, const UiPlace& place);
    // A slider from `minValue` to `maxValue`: a track, its accent fill and a round handle; the track
    // catches touches a little above and below itself, so a thumb need not hit the thin bar exactly.
    static engine::ui::Slider& Slider(engine::Transform& parent, std::string name, const UiPlace& place,
                                      float minValue, float maxValue);
};
