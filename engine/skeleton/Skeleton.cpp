/*
 * Builds the bones and slots of one skeleton from shared data and keeps them posed. Resetting the
 * slots resolves attachment names through the current skin and then the default one, while world
 * transforms change only when `UpdateWorldTransform` runs, so a new pose or flip shows up after
 * that call.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

namespace engine {

namespace {

// Linear search for the first match; the pointer is const when `items` is, which serves both
// `FindBone` overloads.
template <class Items> auto* FindByName(Items& items, std::string_view name) {
    const auto found =
        std::ranges::find(items, name, [](const auto& item) -> const std::string& { return item.name(); });
    return found != std::ranges::end(items) ? &*found : nullptr;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    m_bones.reserve(m_data->bones().size());
    for (const BoneData& bone : m_data->bones()) {
        m_bones.emplace_back(bone);
    }
    m_slots.reserve(m_data->slots().size());
    for (const SlotData& slot : m_data->slots()) {
        m_slots.emplace_back(slot);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    return FindByName(m_bones, name);
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    return FindByName(m_bones, name);
}

Slot* Skeleton::FindSlot(std::string_view name) {
    return FindByName(m_slots, name);
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    // The skin must be stored first, because resetting the slots looks attachments up through
    // `m_skin`.
    m_skin = std::move(skin);
    SetSlotsToSetupPose();
}

std::shared_ptr<const RegionAttachment> Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    if (m_skin) {
        if (auto attachment = m_skin->GetAttachment(slotIndex, name)) {
            return attachment;
        }
    }
    const Skin* fallback = m_data->defaultSkin();
    return fallback != nullptr ? fallback->GetAttachment(slotIndex, name) : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.SetToSetupPose();
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : m_slots) {
        const SlotData& data = slot.data();
        slot.setColor(data.color);
        slot.setAttachment(data.attachmentName.empty() ? nullptr
                                                       : GetAttachment(data.index, data.attachmentName));
    }
}

void Skeleton::UpdateWorldTransform() {
    // A mirror is a scale of -1 in the root transform: with `m_flipX`, a point at x = 3 lands at x
    // = -3.
    const Affine2D root{m_flipX ? -1.0f : 1.0f, 0.0f, 0.0f, m_flipY ? -1.0f : 1.0f, 0.0f, 0.0f};
    for (Bone& bone : m_bones) {
        const int parent = bone.data().parent;
        // Reads the parent's world transform computed earlier in this same pass, so a parent has
        // to stand before its children in the list. A negative parent index marks a bone that
        // hangs from the root.
        bone.UpdateWorldTransform(parent < 0 ? root : m_bones[static_cast<std::size_t>(parent)].world());
    }
}

} // namespace engine
