/*
 * Builds an Animation from its JSON value, checking names against the skeleton data.
 * AnimationJson::Read() runs the three readers for bones, slots and events, then works out the
 * duration from what they return. Faults are reported through the JsonReader and cost only the
 * part they concern: a bad key, property or name is left out, a bad curve becomes linear, and
 * reading goes on.
 */
#include "engine/skeleton/AnimationJson.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/skeleton/SkeletonData.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

// Ties a property's JSON name to the value a key takes for fields it leaves out. For scale that is
// 1, the factor that changes nothing; for rotation and translation it is 0.
struct PropertyField {
    const char* key;
    BoneProperty property;
    float defaultValue;
};
constexpr PropertyField BONE_PROPERTIES[] = {{"rotate", BoneProperty::Rotate, 0.0f},
                                             {"translate", BoneProperty::Translate, 0.0f},
                                             {"scale", BoneProperty::Scale, 1.0f}};

// Reads one animation, reporting faults as "animation '<name>' ...".
class AnimationFile {
public:
    // The data and the reader are kept as references, so both must outlive this object. Read()
    // uses it as a local for the length of one call.
    AnimationFile(const std::string& name, const SkeletonData& data, const JsonReader& fields)
        : m_where("animation '" + name + "'"), m_data(data), m_fields(fields) {}

    std::vector<BoneTimeline> ReadBones(const json& value) const;
    std::vector<AttachmentTimeline> ReadSlots(const json& value) const;
    std::vector<AnimationEvent> ReadEvents(const json& value) const;

private:
    // Calls `visit(element, where, value)` for each member of value[key] that `find` knows by its name,
    // and reports the others.
    template <class Find, class Visit>
    void ForEachNamed(const json& value, const char* key, const char* kind, Find find, Visit visit) const;
    Curve ReadCurve(const json& key, const std::string& where) const;
    std::vector<BoneKey> ReadBoneKeys(const json& keys, const PropertyField& field,
                                      const std::string& where) const;

    std::string m_where;
    const SkeletonData& m_data;
    const JsonReader& m_fields;
};

// Reads a key's curve, which may be a name or four numbers. A key without one is linear and not an
// error; whatever cannot be read falls through to the report at the end and is linear as well.
Curve AnimationFile::ReadCurve(const json& key, const std::string& where) const {
    const json* curve = m_fields.Find(key, "curve");
    if (curve == nullptr) {
        return Curve::Linear();
    }
    if (curve->is_string()) {
        // An unknown name does not return here but goes on to the error below.
        if (const auto named = Curve::Named(curve->get<std::string>())) {
            return *named;
        }
    } else if (curve->is_array() && curve->size() == 4 && std::ranges::all_of(*curve, [](const json& handle) {
                   return JsonReader::AsFloat(handle).has_value();
               })) {
        // Dereferences without a check, which is allowed because the condition above has tested
        // all four elements.
        const auto handle = [curve](std::size_t i) { return *JsonReader::AsFloat((*curve)[i]); };
        return Curve::Bezier(handle(0), handle(1), handle(2), handle(3));
    }
    m_fields.Error(where +
                   ": 'curve' should be \"linear\", \"stepped\", \"easeIn\", \"easeOut\", \"easeInOut\" or "
                   "[cx1, cy1, cx2, cy2]; using linear");
    return Curve::Linear();
}

// Reads the keys of one property in the order the list gives them. An entry that is not an object
// is reported and skipped, so the result can be shorter than the list, or empty.
std::vector<BoneKey> AnimationFile::ReadBoneKeys(const json& keys, const PropertyField& field,
                                                 const std::string& where) const {
    std::vector<BoneKey> result;
    for (const json& key : keys) {
        if (!key.is_object()) {
            m_fields.Error(where + ": a key should be an object");
            continue;
        }
        BoneKey read;
        // Negative times are raised to 0, so no key lies before the animation's start.
        read.time = std::max(m_fields.Float(key, "time", 0.0f, where), 0.0f);
        if (field.property == BoneProperty::Rotate) {
            // A rotation is one number and uses only x; translation and scale fill both x and y.
            read.value.x = m_fields.Float(key, "angle", field.defaultValue, where);
        } else {
            read.value = {m_fields.Float(key, "x", field.defaultValue, where),
                          m_fields.Float(key, "y", field.defaultValue, where)};
        }
        read.curve = ReadCurve(key, where);
        result.push_back(read);
    }
    return result;
}

// Shared by bones and slots. `find` returns a pointer to the element or null, and `visit` also
// gets a ready prefix for its messages, such as "animation 'walk' bone 'arm'". Unknown names are
// reported here, so the visitors deal only with elements that exist.
template <class Find, class Visit>
void AnimationFile::ForEachNamed(const json& value, const char* key, const char* kind, Find find,
                                 Visit visit) const {
    const json* members = m_fields.Object(value, key, m_where);
    if (members == nullptr) {
        return;
    }
    for (const auto& [name, member] : members->items()) {
        if (const auto* element = find(name)) {
            visit(*element, m_where + " " + kind + " '" + name + "'", member);
        } else {
            m_fields.Error(m_where + " names a missing " + kind + " '" + name +
                           "'; its timelines are left out");
        }
    }
}

// Makes one timeline for each bone and property: a bone with both "rotate" and "scale" keys gives
// two. A fault in one property does not stop the bone's others from being read.
std::vector<BoneTimeline> AnimationFile::ReadBones(const json& value) const {
    std::vector<BoneTimeline> timelines;
    const auto find = [this](const std::string& name) { return m_data.FindBone(name); };
    ForEachNamed(value, "bones", "bone", find,
                 [&](const BoneData& bone, const std::string& where, const json& properties) {
                     if (!properties.is_object()) {
                         m_fields.Error(where + " should map rotate, translate or scale to keys");
                         return;
                     }
                     for (const auto& [property, keys] : properties.items()) {
                         // The name from the file is a std::string, so comparing it with the
                         // table's `const char*` keys compares the text, not the pointers.
                         const auto field = std::ranges::find(BONE_PROPERTIES, property, &PropertyField::key);
                         if (field == std::end(BONE_PROPERTIES) || !keys.is_array()) {
                             m_fields.Error(where + ": '" + property +
                                            "' should be a list of keys of rotate, translate or scale");
                             continue;
                         }
                         auto read = ReadBoneKeys(keys, *field, where + " " + property);
                         // A list with no usable key makes no timeline, so the property is left as
                         // it was when the animation is applied.
                         if (!read.empty()) {
                             timelines.emplace_back(bone.index, field->property, std::move(read));
                         }
                     }
                 });
    return timelines;
}

// Makes at most one timeline for each slot, from its "attachment" keys. The timeline stores names
// rather than attachments, since Animation::Apply() looks each one up in the skeleton being posed.
std::vector<AttachmentTimeline> AnimationFile::ReadSlots(const json& value) const {
    std::vector<AttachmentTimeline> timelines;
    const auto find = [this](const std::string& name) { return m_data.FindSlot(name); };
    ForEachNamed(value, "slots", "slot", find,
                 [&](const SlotData& slot, const std::string& where, const json& timelinesOfSlot) {
                     const json* keys = m_fields.List(timelinesOfSlot, "attachment", where);
                     if (keys == nullptr) {
                         return;
                     }
                     std::vector<AttachmentKey> read;
                     for (const json& key : *keys) {
                         AttachmentKey attachmentKey{std::max(m_fields.Float(key, "time", 0.0f, where), 0.0f),
                                                     m_fields.String(key, "name", "", where)};
                         // An empty name is a valid key, the one that makes the slot show nothing,
                         // so it skips the lookup. Other names need to exist in at least one skin,
                         // not in a particular one, because the skeleton resolves them only when
                         // posed.
                         if (!attachmentKey.name.empty() &&
                             !m_data.AnySkinHas(slot.index, attachmentKey.name)) {
                             m_fields.Error(where + " names a missing attachment '" + attachmentKey.name +
                                            "'; the key is left out");
                             continue;
                         }
                         read.push_back(std::move(attachmentKey));
                     }
                     // As with bones, a slot whose keys were all refused gets no timeline and
                     // keeps its attachment.
                     if (!read.empty()) {
                         timelines.emplace_back(slot.index, std::move(read));
                     }
                 });
    return timelines;
}

// Reads the event keys, each naming an event declared in the skeleton data. The results point at
// those declarations, so the data must outlive the animation and every event collected from it.
std::vector<AnimationEvent> AnimationFile::ReadEvents(const json& value) const {
    std::vector<AnimationEvent> events;
    const json* keys = m_fields.List(value, "events", m_where);
    if (keys == nullptr) {
        return events;
    }
    for (const json& key : *keys) {
        const std::string name = m_fields.String(key, "name", "", m_where + " event");
        const EventData* data = m_data.FindEvent(name);
        if (data == nullptr) {
            m_fields.Error(m_where + " names a missing event '" + name + "'; the key is left out");
            continue;
        }
        const std::string where = m_where + " event '" + name + "'";
        // Fields the key leaves out come from the declaration: if the event declares int 3 and the
        // key gives only a time, the event carries 3.
        events.push_back({data, std::max(m_fields.Float(key, "time", 0.0f, where), 0.0f),
                          m_fields.Int(key, "int", data->intValue, where),
                          m_fields.Float(key, "float", data->floatValue, where),
                          m_fields.String(key, "string", data->stringValue, where)});
    }
    return events;
}

} // namespace

Animation AnimationJson::Read(const std::string& name, const json& value, const SkeletonData& data,
                              const JsonReader& fields) {
    const AnimationFile file(name, data, fields);
    auto bones = file.ReadBones(value);
    auto slots = file.ReadSlots(value);
    EventTimeline events(file.ReadEvents(value));
    // The latest key of all timelines becomes the default duration: with last keys at 0.8 for
    // events, 1.2 for bones and 0.5 for slots it is 1.2. This has to happen before the timelines
    // are moved into the animation.
    float lastKey = events.lastKeyTime();
    for (const BoneTimeline& timeline : bones) {
        lastKey = std::max(lastKey, timeline.lastKeyTime());
    }
    for (const AttachmentTimeline& timeline : slots) {
        lastKey = std::max(lastKey, timeline.lastKeyTime());
    }
    // A duration given in the file wins over the last key, even when it is shorter; the Animation
    // constructor raises a negative one to 0.
    const float duration = fields.Float(value, "duration", lastKey, "animation '" + name + "'");
    return Animation(name, duration, std::move(bones), std::move(slots), std::move(events));
}

} // namespace engine
