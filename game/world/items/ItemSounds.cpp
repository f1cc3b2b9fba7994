/*
 * Ties an item's events to one-shot sounds on its audio source. The handlers read the clip fields
 * when the event is raised, so a clip assigned after `Awake` is still used.
 */
#include "game/world/items/ItemSounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/world/items/ThrowableItem.hpp"

void ItemSounds::Awake() {
    m_audioSource = ComponentExtensions::GetRequiredComponent<engine::AudioSource>(*this);
    if (ItemBase* const item = ComponentExtensions::GetRequiredComponent<ItemBase>(*this)) {
        m_taken = item->Taken.Add([this] { Play(m_takeSound); });
    }
    // An optional lookup, since an item that is not throwable has no throw event and keeps only
    // its take sound.
    if (ThrowableItem* const throwable = GetComponent<ThrowableItem>()) {
        m_thrown = throwable->Thrown.Add([this] { Play(m_throwSound); });
    }
}

void ItemSounds::Play(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (engine::AudioSource* const source = m_audioSource.get(); source != nullptr && clip) {
        source->PlayOneShot(clip);
    }
}
