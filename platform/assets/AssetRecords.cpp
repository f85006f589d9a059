/*
 * Turns stored text into typed assets, and asset files into the records a bundle keeps.
 * ReadAssetRecord parses a JSON object and FromObject builds the asset of the wanted kind from it;
 * a built-in text skips the JSON step. The two functions for files work the other way and pass a
 * file only if the matching reader accepts it.
 */
#include "platform/assets/AssetRecords.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TemplateTree.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/TextureAsset.h"

namespace platform {

namespace {

// The JSON shape of a text asset, used both to write a record and to read it back.
struct TextRecord {
    std::string text;
};
CAMPZ_JSON_RECORD(TextRecord, text)

std::optional<Json> ParseObject(std::string_view text, std::string& error) {
    std::optional<Json> json = JsonParse(text);
    // Valid JSON that is not an object, such as an array or a number, is refused here too, so the
    // readers below can count on an object.
    if (!json || !json->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return json;
}

std::optional<TextureRecord> ReadTexture(const Json& json, std::string& error) {
    const std::optional<TextureRecord> record = JsonDecode<TextureRecord>(json);
    // A record that does not decode and one with a side out of range give the same reason. Both
    // limits are included: a side of 1 or of kMaxSide passes, 0 does not.
    if (!record || record->width < 1 || record->height < 1 || record->width > TextureRecord::kMaxSide ||
        record->height > TextureRecord::kMaxSide) {
        error = "not a texture of 1 to " + std::to_string(TextureRecord::kMaxSide) + " pixels a side";
        return std::nullopt;
    }
    return record;
}

// The asset of a record that parsed as a JSON object.
std::shared_ptr<const Asset> FromObject(AssetKind kind, std::string name, Json json, std::string& error,
                                        const ComponentTypeRegistry* types) {
    switch (kind) {
        case AssetKind::Text: {
            const std::optional<TextRecord> record = JsonDecode<TextRecord>(json);
            if (!record) {
                error = "not a text record";
                return nullptr;
            }
            return std::make_shared<const TextAsset>(std::move(name), record->text);
        }
        case AssetKind::Data:
            return std::make_shared<const DataAsset>(std::move(name), std::move(json));
        case AssetKind::Texture: {
            const std::optional<TextureRecord> record = ReadTexture(json, error);
            return record ? std::make_shared<const TextureAsset>(std::move(name), *record) : nullptr;
        }
        case AssetKind::Template: {
            std::optional<TemplateNode> tree = TemplateNode::Read(json, error);
            if (!tree) {
                return nullptr;
            }
            // Checked for the whole tree at load time, so an unknown type is reported here and not
            // halfway through building a copy. Without a registry the check is skipped.
            if (const std::optional<std::string> unknown =
                    types ? tree->UnknownComponentType(*types) : std::nullopt) {
                error = "no component type \"" + *unknown + "\" is registered";
                return nullptr;
            }
            // The factory holds the tree by shared pointer, so its copies use one parsed tree,
            // which lives as long as any of them. Component types are looked up in the engine that
            // is current when an object is built, not when the record is read.
            auto shared = std::make_shared<const TemplateNode>(std::move(*tree));
            return std::make_shared<const ObjectTemplate>(std::move(name), [shared](GameObject& root) {
                shared->Build(root, Engine::Current().componentTypes());
            });
        }
    }
    // Reached only by a value that is none of the enumerators, as every case above returns.
    error = "not an asset kind";
    return nullptr;
}

}  // namespace

std::shared_ptr<const Asset> ReadAssetRecord(AssetKind kind, std::string name, std::string_view record,
                                             std::string& error, const ComponentTypeRegistry* types) {
    std::optional<Json> json = ParseObject(record, error);
    return json ? FromObject(kind, std::move(name), std::move(*json), error, types) : nullptr;
}

std::shared_ptr<const Asset> ReadBuiltinAssetText(AssetKind kind, std::string name, std::string_view text,
                                                  std::string& error) {
    switch (kind) {
        case AssetKind::Text:
            // The text is taken as it stands, with no JSON around it, unlike the text record in a
            // bundle.
            return std::make_shared<const TextAsset>(std::move(name), std::string(text));
        case AssetKind::Template:
            error = "a built-in template comes from the template registry";
            return nullptr;
        case AssetKind::Data:
        case AssetKind::Texture:
            // Files of these kinds already have the form of a bundle record, so the same reader
            // serves both.
            return ReadAssetRecord(kind, std::move(name), text, error);
    }
    return nullptr;
}

std::optional<std::string> AssetRecordOfFile(AssetKind kind, std::string_view fileText, std::string& error) {
    // Any content is accepted for a text, even an empty file, so this branch has no check that
    // could refuse it.
    if (kind == AssetKind::Text) {
        return JsonEncodeText(TextRecord{std::string(fileText)});
    }
    std::optional<Json> json = ParseObject(fileText, error);
    if (!json) {
        return std::nullopt;
    }
    const std::string record = JsonDump(*json);
    // Reads back the very string that will be stored, so the check covers what a later load gets.
    // The asset is dropped, hence the empty name. No registry is passed, so a template with an
    // unknown component type still passes here.
    if (!ReadAssetRecord(kind, "", record, error)) {
        return std::nullopt;
    }
    return record;
}

std::optional<std::string> SceneRecordOfFile(std::string_view fileText, std::string& error) {
    const std::optional<Json> json = ParseObject(fileText, error);
    // The tree is read only as a check. The record is written from the parsed JSON, so members
    // that the reader does not look at are kept.
    if (!json || !SceneTree::Read(*json, error)) {
        return std::nullopt;
    }
    return JsonDump(*json);
}

}  // namespace platform
