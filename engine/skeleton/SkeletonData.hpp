#pragma once
// The shared, read-only description of a skeleton: bones, slots, skins, events, animations and the
// atlas texture its images were packed into.
//
// Skeleton data is loaded once per file (see `SkeletonJson` for the format) and shared by every
// skeleton made from it; the poses live in `Skeleton`. Bones come parents first, slots in draw order
// (back to front). Skins keep their file order, which decides a skin part's fallback: a part name the
// data lacks ("head_nope") falls back to the first skin of the same part ("head_kid", the first skin
// whose name starts with "head_").

#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/BoneData.hpp"
#include "engine/skeleton/Skin.hpp"
#include "engine/skeleton/SlotData.hpp"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// A crossfade time for one pair of animations, by name.
struct MixSetting {
    std::string from;
    std::string to;
    float duration = 0.0f;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name) : m_name(std::move(name)) {}

    // The skeleton file of that asset name ("skeletons/player"), with its images from the baked art;
    // loaded once and shared while anybody holds it. A missing or unreadable file is a logged error and
    // gives none.
    static std::shared_ptr<const SkeletonData> Load(std::string_view assetName);

    const std::string& name() const { return m_name; }
    const std::vector<BoneData>& bones() const { return m_bones; }
    const std::vector<SlotData>& slots() const { return m_slots; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return m_skins; }
    const std::deque<EventData>& events() const { return m_events; }
    const std::vector<Animation>& animations() const { return m_animations; }
    // The texture every region of this skeleton was packed into; none when no image loaded.
    const std::shared_ptr<Texture>& atlas() const { return m_atlas; }
    // Seconds of crossfade between animations with no pair setting.
    float defaultMix() const { return m_defaultMix; }
    const std::vector<MixSetting>& mixes() const { return m_mixes; }

    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    // The skin named "default", where slots look for what the current skin lacks; none when absent.
    const Skin* defaultSkin() const { return m_defaultSkin.get(); }
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    // Whether any skin files an attachment under that slot and name.
    bool AnySkinHas(int slotIndex, std::string_view attachmentName) const;
    // The skin of that name; when there is none, the first skin of the same part (the text up to and
    // including the first "_"), with a logged warning; none when the part has no skin at all.
    std::shared_ptr<const Skin> FindPartSkin(std::string_view name) const;
    // A new skin `name` holding the attachments of the named part skins, later ones over earlier ones,
    // each found as `FindPartSkin` does.
    std::shared_ptr<Skin> ComposeSkin(std::string name, std::span<const std::string> partSkinNames) const;

    // Filling the data, as a loader does before sharing it read-only. Bones and slots get their index
    // from their place; parents, bones, events and skins must be added before what names them.
    void AddBone(BoneData bone);
    void AddSlot(SlotData slot);
    // A skin named "default" becomes the default skin.
    void AddSkin(std::shared_ptr<const Skin> skin);
    void SetAtlas(std::shared_ptr<Texture> atlas) { m_atlas = std::move(atlas); }
    // The added event keeps its address, so event keys may point at it.
    const EventData& AddEvent(EventData event);
    void AddAnimation(Animation animation) { m_animations.push_back(std::move(animation)); }
    void SetMixes(float defaultMix, std::vector<MixSetting> mixes);

private:
    std::string m_name;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::shared_ptr<const Skin>> m_skins;
    std::shared_ptr<const Skin> m_defaultSkin;
    std::deque<EventData> m_events;
    std::vector<Animation> m_animations;
    std::shared_ptr<Texture> m_atlas;
    float m_defaultMix = 0.0f;
    std::vector<MixSetting> m_mixes;
};

} // namespace engine
