#pragma once
// The loader scene's manager: a moment after the scene starts it opens the first real scene: through
// the server's scene switch when this device runs the server, not at all on a client joining a host
// (the host's scene comes with its welcome), otherwise in the background, showing the load's progress
// on a bar.

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/levels/ProgressBar.hpp"

#include <memory>
#include <string>

class SceneLoaderManager : public engine::Component {
public:
    engine::Ref<ProgressBar> m_loadingSlider;
    std::string m_loadingScene = "Home";

    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine Load();
    // This device's client is joining a host and has not been let in yet.
    static bool Joining();

    std::shared_ptr<engine::AsyncOperation> m_load;
};
