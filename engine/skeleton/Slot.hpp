#pragma once

#include "engine/core/Color.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SlotData.hpp"

#include <memory>

namespace engine {

// A slot of a posed skeleton: the attachment it shows now (none hides it) and its colour, which
// multiplies the attachment's.
class Slot {
public:
    explicit Slot(const SlotData& data) : m_data(&data), m_color(data.color) {}

    const SlotData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }

    const std::shared_ptr<const RegionAttachment>& attachment() const { return m_attachment; }
    void setAttachment(std::shared_ptr<const RegionAttachment> attachment) {
        m_attachment = std::move(attachment);
    }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

private:
    const SlotData* m_data;
    std::shared_ptr<const RegionAttachment> m_attachment;
    Color m_color;
};

} // namespace engine
