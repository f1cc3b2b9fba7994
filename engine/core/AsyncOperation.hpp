#pragma once
// The progress of a background scene load: 0 when asked, rising while the load goes on over the
// next frames, 1 once the new scene is active.

#include <string>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    const std::string& sceneName() const { return m_sceneName; }
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // When false the load holds at 0.9 until it is set again, like a loading screen that waits.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string m_sceneName;
    float m_progress = 0.0f;
    bool m_done = false;
    int m_framesWaited = 0;
};

} // namespace engine
