/*
 * Stores what a loader adds to a skeleton's description and answers lookups by name with linear
 * searches that return the first match. `Load` sits in front with a cache of weak references, so
 * data is shared while in use and read again once released. Part skins build on the plain skin
 * lookup: `ComposeSkin` resolves each name through `FindPartSkin`, which tries `FindSkin` before
 * falling back to a prefix.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {

template <class Items> auto* FindNamed(const Items& items, std::string_view name) {
    const auto found =
        std::ranges::find(items, name, [](const auto& item) -> std::string_view { return item.name; });
    return found != items.end() ? &*found : nullptr;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view assetName) {
    // Weak references let the data go when its last holder does; the entry stays behind, expired,
    // and `lock` then gives null.
    static std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> loaded;
    const auto cached = loaded.find(assetName);
    if (cached != loaded.end()) {
        if (auto data = cached->second.lock()) {
            return data;
        }
    }
    const auto text = Resources::LoadText(assetName);
    if (!text) {
        Log::Error("Skeleton file '" + std::string(assetName) + "' was not found in the assets folder");
        return nullptr;
    }
    auto data = SkeletonJson::Read(text->text, text->name);
    // Assigning matters because an expired entry may already exist under this name, and a plain
    // insert would leave it there. If reading gave null, the entry is empty and the next call
    // reads the file again.
    loaded.insert_or_assign(std::string(assetName), data);
    return data;
}

void SkeletonData::AddBone(BoneData bone) {
    // Overwrites any index the caller set: the size before the push is the bone's own place, 0 for
    // the first.
    bone.index = static_cast<int>(m_bones.size());
    m_bones.push_back(std::move(bone));
}

void SkeletonData::AddSlot(SlotData slot) {
    slot.index = static_cast<int>(m_slots.size());
    m_slots.push_back(std::move(slot));
}

void SkeletonData::AddSkin(std::shared_ptr<const Skin> skin) {
    if (skin->name() == "default") {
        // Copied before the move below empties `skin`; the list and `m_defaultSkin` then share
        // ownership. A later skin named "default" takes over this role.
        m_defaultSkin = skin;
    }
    m_skins.push_back(std::move(skin));
}

const EventData& SkeletonData::AddEvent(EventData event) {
    // Growing a deque at its end leaves references to its elements valid, which a vector would not
    // promise.
    return m_events.emplace_back(std::move(event));
}

void SkeletonData::SetMixes(float defaultMix, std::vector<MixSetting> mixes) {
    m_defaultMix = defaultMix;
    m_mixes = std::move(mixes);
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    return FindNamed(m_bones, name);
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    return FindNamed(m_slots, name);
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    return FindNamed(m_events, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(m_animations, name, &Animation::name);
    return found != m_animations.end() ? &*found : nullptr;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    const auto found =
        std::ranges::find(m_skins, name, [](const auto& skin) -> std::string_view { return skin->name(); });
    return found != m_skins.end() ? *found : nullptr;
}

bool SkeletonData::AnySkinHas(int slotIndex, std::string_view attachmentName) const {
    return std::ranges::any_of(
        m_skins, [&](const auto& skin) { return skin->GetAttachment(slotIndex, attachmentName) != nullptr; });
}

std::shared_ptr<const Skin> SkeletonData::FindPartSkin(std::string_view name) const {
    if (auto exact = FindSkin(name)) {
        return exact;
    }
    const auto separator = name.find('_');
    // The underscore stays in the prefix: "head_nope" gives "head_", which matches "head_kid" but
    // not "headband_red".
    const std::string_view part = separator == std::string_view::npos ? name : name.substr(0, separator + 1);
    const auto first =
        std::ranges::find_if(m_skins, [part](const auto& skin) { return skin->name().starts_with(part); });
    // A name without an underscore has no part to fall back on, so a prefix match is dropped:
    // "head" does not settle for "head_kid".
    if (separator == std::string_view::npos || first == m_skins.end()) {
        Log::Warning("Skeleton '" + m_name + "' has no skin '" + std::string(name) +
                     "' and no other skin of its part");
        return nullptr;
    }
    Log::Warning("Skeleton '" + m_name + "' has no skin '" + std::string(name) + "'; using '" +
                 (*first)->name() + "'");
    return *first;
}

std::shared_ptr<Skin> SkeletonData::ComposeSkin(std::string name,
                                                std::span<const std::string> partSkinNames) const {
    auto composed = std::make_shared<Skin>(std::move(name));
    for (const std::string& part : partSkinNames) {
        // A part that resolves to nothing is skipped after its warning, so the result is never
        // null but may hold no attachments.
        if (const auto skin = FindPartSkin(part)) {
            composed->AddSkin(*skin);
        }
    }
    return composed;
}

} // namespace engine
