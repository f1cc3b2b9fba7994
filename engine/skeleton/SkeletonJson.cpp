/*
 * Turns the text of a skeleton file into a `SkeletonData`, reporting faults through one shared
 * reader and carrying on past them. The order of the passes matters, because each name is looked
 * up in the data filled so far: slots need the bones, skins need the slots, and animations are
 * handed data that already holds bones, slots, skins and events. Attachments gathered from the
 * skins are packed into one atlas after the last skin. The mix comes last, since it checks its
 * names against the animations.
 */
#include "engine/skeleton/SkeletonJson.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/JsonReader.hpp"
#include "engine/skeleton/AnimationJson.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {

using nlohmann::json;

namespace {

// Builds the element names used in messages: `Quoted("bone", "hip")` gives "bone 'hip'".
std::string Quoted(std::string_view kind, std::string_view name) {
    return std::string(kind) + " '" + std::string(name) + "'";
}

// The reader of one skeleton file: a missing or null field gives its default, a field of the wrong
// type its default and the line "Skeleton '<name>': <element>: '<field>' should be <kind>".
JsonReader SkeletonFields(const std::string& name) {
    JsonReader::Options options;
    options.file = "Skeleton '" + name + "'";
    options.nullIsAbsent = true;
    // The numeric value of `kind` is the index into `KINDS`, so the texts must stay in the order
    // of the `JsonReader::Kind` values, and a kind added there needs a text here.
    options.wrongKind = [](std::string_view place, std::string_view key, const json&, JsonReader::Kind kind) {
        static constexpr const char* KINDS[] = {"a whole number", "a finite number", "true or false",
                                                "a string",       "an object",       "a list"};
        return std::string(place) + ": '" + std::string(key) + "' should be " + KINDS[static_cast<int>(kind)];
    };
    return JsonReader(std::move(options));
}

// "#RRGGBB" or "#RRGGBBAA"; white when absent or (reported) malformed.
Color ColorField(const JsonReader& fields, const json& object, const char* key, std::string_view where) {
    // An absent colour and an empty string both arrive here as "" and give white without a colour
    // error; a value of the wrong type has already been reported by `String`.
    const std::string text = fields.String(object, key, "", where);
    if (text.empty()) {
        return Color::white();
    }
    // Seven characters are '#' and six digits, nine add the alpha. The digit search starts at 1 to
    // step over the '#'. "#12G456" has a valid length, but the search stops at index 3, so it is
    // reported and gives white. `FromHex` is thus reached only with text of these two shapes.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        fields.Error(std::string(where) + ": '" + key + "' should be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return Color::white();
    }
    return Color::FromHex(text.c_str());
}

// One pass over a skeleton file, filling `data` and reporting faults through `fields`.
class SkeletonFile {
public:
    // Both arguments are kept by reference and must outlive this object.
    SkeletonFile(SkeletonData& data, const JsonReader& fields) : m_data(data), m_fields(fields) {}

    void ReadBones(const json& root);
    void ReadSlots(const json& root);
    void ReadSkins(const json& root, const RegionImageSource& images);
    void ReadEvents(const json& root);
    void CheckSetupAttachments() const;

private:
    // The element's name; none, reported, when it has none or `taken` says another element has it.
    template <class Taken>
    std::optional<std::string> UniqueName(const json& element, const char* kind, Taken taken) const;
    std::shared_ptr<Skin> ReadSkin(const json& skin);
    std::shared_ptr<RegionAttachment> ReadAttachment(const std::string& name, const json& value,
                                                     std::string_view where);

    // Filled as the file is read, so it also serves as the table in which later elements look up
    // earlier ones.
    SkeletonData& m_data;
    const JsonReader& m_fields;
    // The attachments of all skins read so far, shared with those skins. They are held non-const
    // here for `SkeletonAtlas::Pack`, while the skins keep them as const.
    std::vector<std::shared_ptr<RegionAttachment>> m_attachments;
};

// `taken` searches the elements already added, so the first one with a name wins: of two bones
// called "hip" the second is reported and dropped. Each kind has its own search, so a bone and a
// slot may share a name. An element that was itself left out, such as a slot without its bone,
// does not block its name for a later one.
template <class Taken>
std::optional<std::string> SkeletonFile::UniqueName(const json& element, const char* kind,
                                                    Taken taken) const {
    // The name is not known yet, so messages can only say "a bone" or "a slot" here. A name of the
    // wrong type is reported twice, once for its type and once as having no name.
    std::string name = m_fields.String(element, "name", "", std::string("a ") + kind);
    if (name.empty()) {
        m_fields.Error(std::string("a ") + kind + " has no name");
        return std::nullopt;
    }
    if (taken(name)) {
        m_fields.Error(Quoted(kind, name) + " is listed twice");
        return std::nullopt;
    }
    return name;
}

// Adds the bones in file order and looks for a parent only among those already added. A bone
// therefore cannot be its own ancestor: one naming itself or a later bone finds no parent, and is
// kept without one.
void SkeletonFile::ReadBones(const json& root) {
    const json* bones = m_fields.List(root, "bones", "the file");
    if (bones == nullptr || bones->empty()) {
        // A missing list and an empty one are the same error. Reading still goes on, and any slot
        // in the file is then left out for want of its bone.
        m_fields.Error("has no bones");
        return;
    }
    for (const json& bone : *bones) {
        auto name =
            UniqueName(bone, "bone", [this](const std::string& n) { return m_data.FindBone(n) != nullptr; });
        if (!name) {
            continue;
        }
        BoneData data;
        data.name = std::move(*name);
        const std::string where = Quoted("bone", data.name);
        const std::string parent = m_fields.String(bone, "parent", "", where);
        if (!parent.empty()) {
            if (const BoneData* parentData = m_data.FindBone(parent)) {
                data.parent = parentData->index;
            } else {
                m_fields.Error(where + " names a missing parent '" + parent +
                               "' (parents come first); it hangs from the origin");
            }
        }
        data.length = m_fields.Float(bone, "length", 0.0f, where);
        // The defaults leave the bone unmoved, unrotated and at scale 1, so `{"name": "root"}`
        // alone is a complete bone.
        data.setup = {m_fields.Float(bone, "x", 0.0f, where), m_fields.Float(bone, "y", 0.0f, where),
                      m_fields.Float(bone, "rotation", 0.0f, where),
                      m_fields.Float(bone, "scaleX", 1.0f, where),
                      m_fields.Float(bone, "scaleY", 1.0f, where)};
        m_data.AddBone(std::move(data));
    }
}

// A slot is of no use without a bone to hang on, so unlike a bone with a missing parent it is
// dropped. Skins that name the dropped slot then report it as missing too. A file without "slots"
// simply adds none.
void SkeletonFile::ReadSlots(const json& root) {
    const json* slots = m_fields.List(root, "slots", "the file");
    if (slots == nullptr) {
        return;
    }
    for (const json& slot : *slots) {
        auto name =
            UniqueName(slot, "slot", [this](const std::string& n) { return m_data.FindSlot(n) != nullptr; });
        if (!name) {
            continue;
        }
        SlotData data;
        data.name = std::move(*name);
        const std::string where = Quoted("slot", data.name);
        const std::string bone = m_fields.String(slot, "bone", "", where);
        const BoneData* boneData = m_data.FindBone(bone);
        // A slot with no "bone" field ends up here as well, because `ReadBones` adds no bone with
        // an empty name.
        if (boneData == nullptr) {
            m_fields.Error(where + " names a missing bone '" + bone + "'; it is left out");
            continue;
        }
        data.bone = boneData->index;
        // Only the name can be stored now, as the skins have not been read;
        // `CheckSetupAttachments` tests it later.
        data.attachmentName = m_fields.String(slot, "attachment", "", where);
        data.color = ColorField(m_fields, slot, "color", where);
        m_data.AddSlot(std::move(data));
    }
}

// Builds one attachment and returns it for the skin, keeping a second reference in `m_attachments`
// for the atlas. Without an "image" the attachment's own name is used, so an attachment
// "player/body" needs no separate image field.
std::shared_ptr<RegionAttachment> SkeletonFile::ReadAttachment(const std::string& name, const json& value,
                                                               std::string_view where) {
    RegionPlacement placement;
    placement.offset = {m_fields.Float(value, "x", 0.0f, where), m_fields.Float(value, "y", 0.0f, where)};
    placement.rotation = m_fields.Float(value, "rotation", 0.0f, where);
    placement.scale = {m_fields.Float(value, "scaleX", 1.0f, where),
                       m_fields.Float(value, "scaleY", 1.0f, where)};
    placement.size = {m_fields.Float(value, "width", 1.0f, where),
                      m_fields.Float(value, "height", 1.0f, where)};
    auto attachment =
        std::make_shared<RegionAttachment>(name, m_fields.String(value, "image", name, where), placement,
                                           ColorField(m_fields, value, "color", where));
    m_attachments.push_back(attachment);
    return attachment;
}

// Gives null only when the name is missing or taken. A skin without "attachments" comes back empty
// and is still added, so it can be found by name.
std::shared_ptr<Skin> SkeletonFile::ReadSkin(const json& skin) {
    const auto unique =
        UniqueName(skin, "skin", [this](const std::string& n) { return m_data.FindSkin(n) != nullptr; });
    if (!unique) {
        return nullptr;
    }
    const std::string& name = *unique;
    auto result = std::make_shared<Skin>(name);
    const json* slots = m_fields.Object(skin, "attachments", Quoted("skin", name));
    if (slots == nullptr) {
        return result;
    }
    for (const auto& [slotName, attachments] : slots->items()) {
        // Messages about the contents start with the whole path, such as "skin 'default' slot
        // 'body'", to which the loop below adds the attachment's name.
        const std::string where = Quoted("skin", name) + " " + Quoted("slot", slotName);
        const SlotData* slot = m_data.FindSlot(slotName);
        if (slot == nullptr) {
            m_fields.Error(Quoted("skin", name) + " names a missing slot '" + slotName +
                           "'; its attachments are left out");
            continue;
        }
        if (!attachments.is_object()) {
            m_fields.Error(where + " should map attachment names to attachments");
            continue;
        }
        for (const auto& [attachmentName, value] : attachments.items()) {
            // Filed under the slot's index, since `Skin` knows nothing of slot names; this is why
            // slots must be read before skins.
            result->SetAttachment(
                slot->index, attachmentName,
                ReadAttachment(attachmentName, value, where + " " + Quoted("attachment", attachmentName)));
        }
    }
    return result;
}

void SkeletonFile::ReadSkins(const json& root, const RegionImageSource& images) {
    if (const json* skins = m_fields.List(root, "skins", "the file")) {
        for (const json& skin : *skins) {
            if (auto read = ReadSkin(skin)) {
                m_data.AddSkin(std::move(read));
            }
        }
    }
    // Packing waits until the loop is over because it needs the attachments of all skins at once.
    // It also runs when there are no skins, with an empty list.
    m_data.SetAtlas(SkeletonAtlas::Pack(m_attachments, images, m_fields));
}

// One skin having the attachment is enough, as the skin worn can change later. The check only
// reports: the slot keeps its attachment name. It must run after `ReadSkins`, or every named
// attachment would count as missing.
void SkeletonFile::CheckSetupAttachments() const {
    for (const SlotData& slot : m_data.slots()) {
        if (!slot.attachmentName.empty() && !m_data.AnySkinHas(slot.index, slot.attachmentName)) {
            m_fields.Error(Quoted("slot", slot.name) + " shows a missing attachment '" + slot.attachmentName +
                           "' that no skin has");
        }
    }
}

// Events are keyed by name in a JSON object, so no check for duplicates is needed. The library
// keeps object keys sorted, so events are added in name order, not file order.
void SkeletonFile::ReadEvents(const json& root) {
    const json* events = m_fields.Object(root, "events", "the file");
    if (events == nullptr) {
        return;
    }
    for (const auto& [name, value] : events->items()) {
        const std::string where = Quoted("event", name);
        m_data.AddEvent({name, m_fields.Int(value, "int", 0, where),
                         m_fields.Float(value, "float", 0.0f, where),
                         m_fields.String(value, "string", "", where)});
    }
}

// A pair naming a missing animation is reported but still returned. A negative duration becomes 0:
// -0.2 is read as 0.
MixSetting ReadMixSetting(const SkeletonData& data, const json& pair, const JsonReader& fields) {
    MixSetting setting{fields.String(pair, "from", "", "a mix"), fields.String(pair, "to", "", "a mix"),
                       std::max(fields.Float(pair, "duration", 0.0f, "a mix"), 0.0f)};
    for (const std::string* name : {&setting.from, &setting.to}) {
        if (data.FindAnimation(*name) == nullptr) {
            fields.Error("a mix names a missing animation '" + *name + "'");
        }
    }
    return setting;
}

// Without a "mix" object `SetMixes` is not called and the data keeps what it was built with; a
// "mix" lacking "default" sets the default to 0 explicitly.
void ReadMix(SkeletonData& data, const json& root, const JsonReader& fields) {
    const json* mix = fields.Object(root, "mix", "the file");
    if (mix == nullptr) {
        return;
    }
    std::vector<MixSetting> mixes;
    if (const json* pairs = fields.List(*mix, "pairs", "the mix")) {
        for (const json& pair : *pairs) {
            mixes.push_back(ReadMixSetting(data, pair, fields));
        }
    }
    data.SetMixes(std::max(fields.Float(*mix, "default", 0.0f, "the mix"), 0.0f), std::move(mixes));
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string name,
                                                 const RegionImageSource& images) {
    const JsonReader fields = SkeletonFields(name);
    const ReadResult<json> parsed = JsonReader::ParseObject(text, fields.file());
    if (!parsed) {
        fields.Error("is not a JSON object");
        return nullptr;
    }
    const json& root = *parsed;
    // `name` can be moved from here because the reader has already built its own "Skeleton '...'"
    // string from it.
    auto data = std::make_shared<SkeletonData>(std::move(name));
    SkeletonFile file(*data, fields);
    file.ReadBones(root);
    file.ReadSlots(root);
    file.ReadSkins(root, images);
    file.CheckSetupAttachments();
    file.ReadEvents(root);
    // Each animation is given the data read so far to resolve its names, so this loop must stay
    // after the bones, slots, skins and events and before `ReadMix`.
    if (const json* animations = fields.Object(root, "animations", "the file")) {
        for (const auto& [animationName, value] : animations->items()) {
            data->AddAnimation(AnimationJson::Read(animationName, value, *data, fields));
        }
    }
    ReadMix(*data, root, fields);
    return data;
}

} // namespace engine
