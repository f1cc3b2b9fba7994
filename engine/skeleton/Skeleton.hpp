#pragma once
// A posed instance of skeleton data: one `Bone` per bone and one `Slot` per slot, a current skin, a
// colour and a mirror.
//
// Animations set the bones' local poses and the slots' attachments; `UpdateWorldTransform` then derives
// every bone's transform into skeleton space, parents first. A slot's attachment is looked up by name
// in the current skin, then in the data's default skin. Flipping mirrors the whole skeleton about its
// origin, so bone world positions (and whatever follows them) mirror with the drawing.

#include "engine/core/Color.hpp"
#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/Slot.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton {
public:
    // In the setup pose, with the default skin's attachments and its world transforms up to date.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }

    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    // In draw order, back to front.
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);

    // None means only the default skin.
    const std::shared_ptr<const Skin>& skin() const { return m_skin; }
    // Puts the slots in their setup attachments as the new skin has them.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // The current skin's attachment of that slot and name, else the default skin's, else none.
    std::shared_ptr<const RegionAttachment> GetAttachment(int slotIndex, std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Derives every bone's skeleton-space transform from the local poses; call after posing.
    void UpdateWorldTransform();

    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }
    // Multiplies every slot's colour.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::shared_ptr<const Skin> m_skin;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
