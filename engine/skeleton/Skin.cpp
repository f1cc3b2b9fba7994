/*
 * Stores attachments by slot index and then by name, with later entries replacing earlier ones.
 */
#include "engine/skeleton/Skin.hpp"

namespace engine {

void Skin::SetAttachment(int slotIndex, std::string name,
                         std::shared_ptr<const RegionAttachment> attachment) {
    m_slots[slotIndex].insert_or_assign(std::move(name), std::move(attachment));
}

std::shared_ptr<const RegionAttachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    const auto slot = m_slots.find(slotIndex);
    if (slot == m_slots.end()) {
        return nullptr;
    }
    // The map's `std::less<>` lets a `string_view` be looked up without building a string.
    const auto found = slot->second.find(name);
    return found != slot->second.end() ? found->second : nullptr;
}

// Copies pointers, not attachments, so both skins share them afterwards; `other` is unchanged.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [slotIndex, attachments] : other.m_slots) {
        for (const auto& [name, attachment] : attachments) {
            m_slots[slotIndex].insert_or_assign(name, attachment);
        }
    }
}

} // namespace engine
