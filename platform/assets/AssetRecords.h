#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"

namespace platform {

class ComponentTypeRegistry;

// Assets read from what holds them. A bundle keeps each asset as a JSON record: a text as {"text": …},
// a data asset as its JSON object, a texture as a TextureRecord, a template as a TemplateNode tree, and a
// scene as a SceneTree. The built-in resources keep a text as it stands and data assets and textures as
// their records; built-in templates come from the template registry. Outside input: what does not read
// gives null and the reason in `error`.

// The asset of a bundle's record. With the registry, a template that names a component type it does not
// know is refused; without, its types are checked when a copy is made.
std::shared_ptr<const Asset> ReadAssetRecord(AssetKind kind, std::string name, std::string_view record,
                                             std::string& error,
                                             const ComponentTypeRegistry* types = nullptr);
// The asset of a built-in resource's text; templates are not kept as files.
std::shared_ptr<const Asset> ReadBuiltinAssetText(AssetKind kind, std::string name, std::string_view text,
                                                  std::string& error);
// The record a bundle keeps for an asset file: a text wrapped, the others checked and written compactly.
std::optional<std::string> AssetRecordOfFile(AssetKind kind, std::string_view fileText, std::string& error);
std::optional<std::string> SceneRecordOfFile(std::string_view fileText, std::string& error);

}  // namespace platform
