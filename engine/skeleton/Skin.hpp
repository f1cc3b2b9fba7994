#pragma once

#include "engine/skeleton/RegionAttachment.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A named set of attachments, each filed under a slot (by index in the skeleton data) and an attachment
// name. A skeleton looks up a slot's attachment in its skin first, then in the data's "default" skin, so
// a skin changes the look of a character without touching its animations. Skins compose: a new skin
// made from "head_cap", "body_jacket" and "legs_boots" with `AddSkin` holds all their attachments, a
// later one replacing an earlier one filed under the same slot and name. Attachments are shared with the
// skeleton data they come from.
class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    void SetAttachment(int slotIndex, std::string name, std::shared_ptr<const RegionAttachment> attachment);
    // None when the skin files nothing under that slot and name.
    std::shared_ptr<const RegionAttachment> GetAttachment(int slotIndex, std::string_view name) const;
    void AddSkin(const Skin& other);

    bool Empty() const { return m_slots.empty(); }

private:
    using SlotAttachments = std::map<std::string, std::shared_ptr<const RegionAttachment>, std::less<>>;

    std::string m_name;
    std::map<int, SlotAttachments> m_slots;
};

} // namespace engine
