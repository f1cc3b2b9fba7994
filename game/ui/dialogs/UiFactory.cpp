/*
 * Builds menu and window pieces as small object trees. The builders all come down to Element,
 * which makes the object and places its rectangle; Picture and Text add one component to that, and
 * panels, buttons, switches and sliders are put together from these. Nothing is kept here between
 * calls: the new pieces hang under the given parent, and callers get references into that tree.
 * Buttons pass their action to ClickHandler, and Label leaves its words to a LocalizationText.
 */
#include "game/ui/dialogs/UiFactory.hpp"

#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/localization/LocalizationText.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/widgets/Toggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

// The anchor doubles as the pivot, so the element's own matching point is what gets pinned: anchor
// (1, 1) lines up its upper-right corner with the parent's, and position then shifts it right and
// up from there.
UiPlace UiPlace::At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
    return {anchor, anchor, anchor, size, position};
}

// With the anchors stretched over the parent, size counts as a difference from the parent's size,
// so zero means exactly as large and keeps following it.
UiPlace UiPlace::Fill() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

// The text is looked up once, at the call, so a string made here does not follow a later language
// change; use Label for text that must.
std::string UiFactory::Localized(const std::string& key) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr ? localization->GetTextByKey(key) : key;
}

engine::GameObject& UiFactory::Element(engine::Transform& parent, std::string name, const UiPlace& place) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setSizeDelta(place.size);
    rect.setAnchoredPosition(place.position);
    return object;
}

engine::ui::Image& UiFactory::Picture(engine::Transform& parent, std::string name, std::string_view sprite,
                                      const UiPlace& place, engine::Color color) {
    auto& image = Element(parent, std::move(name), place).AddComponent<engine::ui::Image>();
    // With no sprite name nothing is loaded and the image shows its plain colour; the dim and the
    // slider's track and fill rely on this.
    if (!sprite.empty()) {
        image.setSprite(engine::Sprite::Load(sprite));
    }
    image.setColor(color);
    return image;
}

engine::ui::Image& UiFactory::Panel(engine::Transform& parent, std::string name, std::string_view sprite,
                                    const UiPlace& place) {
    engine::ui::Image& image = Picture(parent, std::move(name), sprite, place);
    // The border is 50 art pixels at 0.5 reference pixels each, so 25 reference pixels on each
    // side, enough to hold a 22-pixel corner. A panel needs at least 50 in both directions for its
    // opposite borders to fit.
    image.setSliceBorder(engine::ui::Padding::All(SLICE_BORDER));
    image.setSliceScale(SLICE_SCALE);
    return image;
}

engine::ui::Text& UiFactory::Text(engine::Transform& parent, std::string name, std::string text, int fontSize,
                                  const UiPlace& place, engine::Color color) {
    auto& label = Element(parent, std::move(name), place).AddComponent<engine::ui::Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.setColor(color);
    // Text takes no pointer hits, so a press on a button's label goes through to the face that
    // carries the Button.
    label.setRaycastTarget(false);
    return label;
}

engine::ui::Text& UiFactory::Label(engine::Transform& parent, std::string name, std::string key, int fontSize,
                                   const UiPlace& place, engine::Color color) {
    // The text starts empty; the LocalizationText on the same object gets the key and supplies the
    // words.
    engine::ui::Text& label = Text(parent, std::move(name), {}, fontSize, place, color);
    label.gameObject().AddComponent<LocalizationText>().setKey(std::move(key));
    return label;
}

// Unlike Text and the slider's parts, the dim keeps its raycast target setting untouched, as it
// has to catch pointers.
engine::ui::Image& UiFactory::Dim(engine::Transform& parent) {
    return Picture(parent, "Dim", {}, UiPlace::Fill(), DIM);
}

UiFactory::WindowParts UiFactory::Window(engine::Transform& parent, std::string name, engine::Vector2 size,
                                         float ribbonWidth, std::string titleKey, engine::Vector2 offset,
                                         bool dim) {
    // The root fills the parent and holds the dim and the panel as siblings, so the panel can be
    // moved or scaled without the dim, while hiding the root hides both. The dim is made first,
    // ahead of the panel it belongs behind.
    engine::GameObject& object = Element(parent, std::move(name), UiPlace::Fill());
    if (dim) {
        Dim(object.transform());
    }
    engine::Transform& frame =
        Panel(object.transform(), "Window", "ui/window_panel", UiPlace::At({0.5f, 0.5f}, size, offset))
            .transform();
    // Anchor and pivot are both the top middle, so the 100-high ribbon, raised by 40, reaches from
    // 40 above the panel's top edge to 60 below it.
    engine::Transform& ribbon = Panel(frame, "Title", "ui/window_title",
                                      UiPlace::At({0.5f, 1.0f}, {ribbonWidth, 100.0f}, {0.0f, 40.0f}))
                                    .transform();
    // The text sits on the ribbon's face, above its lip.
    const UiPlace onFace{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 5.0f}};
    // Without a key the title is a plain empty Text with no LocalizationText on it, so the words
    // the caller sets are not tied to a key.
    engine::ui::Text& title = titleKey.empty()
                                  ? Text(ribbon, "Text", {}, TITLE_SIZE, onFace)
                                  : Label(ribbon, "Text", std::move(titleKey), TITLE_SIZE, onFace);
    // These are references to live objects, so they must not be used after the window is
    // destroyed.
    return {object, frame, title};
}

engine::ui::Button& UiFactory::WideButton(engine::Transform& parent, std::string name, bool primary,
                                          std::string labelKey, std::string_view iconSprite,
                                          const UiPlace& place, std::function<void()> action) {
    engine::ui::Image& face =
        Panel(parent, std::move(name), primary ? "ui/button_primary" : "ui/button_secondary", place);
    engine::Transform& button = face.transform();
    // The face's lip and shadow take the lowest 12 reference pixels; contents sit on the face above.
    constexpr float FACE_LIFT = 6.0f;
    // The icon is half the button's height. On a 100-high button it is 50 wide and spans 37.5 to
    // 87.5 from the left edge, and textLeft is 30.
    const float iconSize = place.size.y * 0.5f;
    const float textLeft = iconSprite.empty() ? 0.0f : iconSize * 0.6f;
    if (!iconSprite.empty()) {
        Picture(button, "Icon", iconSprite,
                UiPlace::At({0.0f, 0.5f}, {iconSize, iconSize}, {iconSize * 0.75f, FACE_LIFT}));
    }
    // The size shrinks by twice textLeft while the middle moves right by textLeft, so the right
    // edge stays put: with textLeft 30 the box starts 60 in and its middle shifts by 30. The lift
    // of 6 is half of the lowest 12 pixels, which centres the label on the face above them.
    Label(button, "Label", std::move(labelKey), BUTTON_TEXT_SIZE,
          {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-textLeft * 2.0f, 0.0f}, {textLeft, FACE_LIFT}});
    // The Button sits on the face's own object, so the whole panel is the click area.
    auto& clickable = button.gameObject().AddComponent<engine::ui::Button>();
    ClickHandler::Bind(clickable, std::move(action));
    return clickable;
}

engine::ui::Button& UiFactory::RoundButton(engine::Transform& parent, std::string name,
                                           std::string_view iconSprite, const UiPlace& place,
                                           std::function<void()> action) {
    engine::ui::Image& face = Picture(parent, std::move(name), "ui/button_round", place);
    // The size comes from the width alone, as the art is round and place is expected to be square:
    // 96 gives an icon of about 54. The face is a Picture, not a Panel, so it is scaled whole
    // instead of cut in nine.
    const float iconSize = place.size.x * 0.56f;
    Picture(face.transform(), "Icon", iconSprite,
            UiPlace::At({0.5f, 0.5f}, {iconSize, iconSize}, {0.0f, 4.0f}));
    auto& clickable = face.gameObject().AddComponent<engine::ui::Button>();
    ClickHandler::Bind(clickable, std::move(action));
    return clickable;
}

engine::ui::Button& UiFactory::CloseButton(engine::Transform& frame, std::function<void()> action) {
    // Pushed out by 24 from the corner, the 96-wide button covers 72 pixels inside the frame and
    // 24 outside it, both across and up.
    return RoundButton(frame, "Close", "ui/icon_close", UiPlace::At({1.0f, 1.0f}, {96.0f, 96.0f}, {24.0f, 24.0f}),
                       std::move(action));
}

Kelp::UI::Toggle& UiFactory::Switch(engine::Transform& parent, std::string name, const UiPlace& place) {
    engine::ui::Image& face = Panel(parent, std::move(name), "ui/button_secondary", place);
    // The toggle writes the title itself: "On" or "Off" in the current language.
    Text(face.transform(), "Label", {}, BUTTON_TEXT_SIZE, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 6.0f}});
    auto& clickable = face.gameObject().AddComponent<engine::ui::Button>();
    // The bound action is empty, because what the switch shows is the business of the Toggle added
    // next.
    ClickHandler::Bind(clickable, [] {});
    auto& toggle = face.gameObject().AddComponent<Kelp::UI::Toggle>();
    // The toggle colours the face itself, so it needs the panel's image.
    toggle.m_image = &face;
    return toggle;
}

engine::ui::Slider& UiFactory::Slider(engine::Transform& parent, std::string name, const UiPlace& place,
                                      float minValue, float maxValue) {
    engine::ui::Image& track = Picture(parent, std::move(name), {}, place, TRACK);
    // Touches within a thumb's width above and below the bar still take hold of it.
    track.setHitPadding({12.0f, 12.0f, 30.0f, 30.0f});
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.setRange(minValue, maxValue);
    engine::ui::Image& fill = Picture(track.transform(), "Fill", {}, UiPlace::Fill(), ACCENT);
    // Fill and handle let pointers through, so every press lands on the track, which carries the
    // Slider and the widened hit area.
    fill.setRaycastTarget(false);
    // The handle is 2.6 times as high as the bar, so a bar of 20 gets a handle of 52. Its pivot is
    // its middle and its anchor the bar's left end, so it starts half outside the bar.
    const float handleSize = place.size.y * 2.6f;
    engine::ui::Image& handle = Picture(track.transform(), "Handle", "ui/button_round",
                                        {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {handleSize, handleSize}, {}});
    handle.setRaycastTarget(false);
    slider.setFill(fill.GetComponent<engine::ui::RectTransform>());
    slider.setHandle(handle.GetComponent<engine::ui::RectTransform>());
    return slider;
}
