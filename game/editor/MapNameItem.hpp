#pragma once
// One entry of the map list: the map's name on a white bar (with a note when its file is damaged);
// a tap raises `MapNameClicked` with the map's name and file path.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}

class MapNameItem : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "MapNameItem";
    static constexpr float HEIGHT = 84.0f;
    static void RegisterTemplate();

    engine::Event<const std::string&, const std::string&> MapNameClicked;

    // Shows `mapName`; `damaged` adds the localized note that the file cannot be read.
    void Init(std::string mapName, std::string path, bool damaged = false);
    const std::string& MapName() const { return m_mapName; }
    void OnClick();

    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    void FindLabel();
    void ShowName() const;

    std::string m_mapName;
    std::string m_mapPath;
    bool m_damaged = false;
    engine::Ref<engine::ui::Text> m_mapNameText;
    engine::Subscription m_click;
};
