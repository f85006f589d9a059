/*
 * Reads a bundle catalog from JSON, validates it as a whole and answers lookups on it. Read
 * decodes, runs Fault and only then normalizes the hashes, so its callers get either a usable
 * catalog or a reason. The lookups scan the bundles in catalog order and return pointers into that
 * vector, which hold only while the catalog lives and its list is unchanged. BundlesFor adds a
 * dependency walk that puts what a bundle needs ahead of it.
 */
#include "platform/bundles/BundleCatalog.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/bundles/Sha256.h"

namespace platform {

namespace {

bool AnyEmpty(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); });
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives the first fault found in one bundle taken alone; repeated ids and dependencies need the
// whole list and are tested in Fault. The id is tested first because the later messages quote it.
std::optional<std::string> EntryFault(const BundleEntry& bundle) {
    if (!BundleCatalog::IsValidId(bundle.id)) {
        return "a bundle id is not valid: \"" + bundle.id + "\"";
    }
    const std::string where = " of bundle \"" + bundle.id + "\"";
    if (bundle.address.empty()) {
        return "no address" + where;
    }
    if (bundle.size < 0 || bundle.size > BundleCatalog::kMaxBundleBytes) {
        return "the size" + where + " is out of range";
    }
    if (!Sha256::IsHexDigest(bundle.sha256)) {
        return "the SHA-256" + where + " is not 64 hexadecimal digits";
    }
    if (AnyEmpty(bundle.labels) || AnyEmpty(bundle.scenes) ||
        std::any_of(bundle.assets.begin(), bundle.assets.end(),
                    [](const BundleAsset& asset) { return asset.key.empty() || asset.kind.empty(); })) {
        return "an empty label, key or kind" + where;
    }
    return std::nullopt;
}

// Appends the bundle after everything it depends on, each bundle once. Walked with a stack of its own,
// so a long chain of dependencies in a catalog from outside cannot exhaust the call stack.
void AddWithDependencies(const BundleCatalog& catalog, const BundleEntry& bundle, std::set<std::string>& seen,
                         std::vector<const BundleEntry*>& order) {
    // One bundle under way and the index of the dependency to look at next, which is where the
    // walk resumes after a deeper bundle is finished.
    struct Visit {
        const BundleEntry* bundle;
        std::size_t nextDependency;
    };
    if (!seen.insert(bundle.id).second) {
        return;
    }
    std::vector<Visit> stack{{&bundle, 0}};
    while (!stack.empty()) {
        Visit& top = stack.back();
        // All dependencies have been handled, so the bundle itself can follow them. If A needs B
        // and C, and B needs C, the stack grows A, B, C and the order becomes C, B, A; A's own
        // mention of C is then skipped as seen.
        if (top.nextDependency == top.bundle->dependencies.size()) {
            order.push_back(top.bundle);
            stack.pop_back();
            continue;
        }
        // The index advances before anything is pushed, because push_back may move the stack's
        // elements and leave top dangling.
        const BundleEntry* dependency = catalog.Find(top.bundle->dependencies[top.nextDependency++]);
        // Bundles are marked when pushed, not when finished, so a cycle ends: if A and B need each
        // other, a walk from A meets A again under B, skips it and gives B, A.
        if (dependency != nullptr && seen.insert(dependency->id).second) {
            stack.push_back({dependency, 0});
        }
    }
}

}  // namespace

BundleCatalogRead BundleCatalog::Read(std::string_view text) {
    std::optional<BundleCatalog> catalog = JsonDecodeText<BundleCatalog>(text);
    if (!catalog) {
        return {std::nullopt, "not a catalog"};
    }
    if (std::optional<std::string> fault = catalog->Fault()) {
        return {std::nullopt, std::move(*fault)};
    }
    for (BundleEntry& bundle : catalog->bundles) {
        // Fault accepts either letter case, so the digests are brought to one form for later
        // comparison as text.
        bundle.sha256 = Lower(std::move(bundle.sha256));
    }
    return {std::move(catalog), ""};
}

bool BundleCatalog::IsValidId(std::string_view id) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // The emptiness test must precede front(), which needs a character. With no separators allowed
    // and no leading dot, an id cannot be ".." or name a subfolder.
    return !id.empty() && id.size() <= 128 && id.front() != '.' && std::all_of(id.begin(), id.end(), allowed);
}

std::optional<std::string> BundleCatalog::Fault() const {
    if (catalogVersion.empty()) {
        return "no catalog version";
    }
    std::set<std::string, std::less<>> ids;
    for (const BundleEntry& bundle : bundles) {
        if (std::optional<std::string> fault = EntryFault(bundle)) {
            return fault;
        }
        if (!ids.insert(bundle.id).second) {
            return "bundle \"" + bundle.id + "\" is listed twice";
        }
    }
    // This needs a second pass, since a bundle may depend on one listed after it and ids is
    // complete only now.
    for (const BundleEntry& bundle : bundles) {
        for (const std::string& dependency : bundle.dependencies) {
            if (dependency == bundle.id || !ids.contains(dependency)) {
                return "bundle \"" + bundle.id + "\" depends on \"" + dependency + "\", which it cannot";
            }
        }
    }
    return std::nullopt;
}

std::string BundleCatalog::ToText() const {
    return JsonEncodeText(*this);
}

const BundleEntry* BundleCatalog::Find(std::string_view id) const {
    const auto it = std::find_if(bundles.begin(), bundles.end(),
                                 [id](const BundleEntry& bundle) { return bundle.id == id; });
    return it == bundles.end() ? nullptr : &*it;
}

const BundleEntry* BundleCatalog::FindAsset(std::string_view key, std::string_view kind) const {
    const auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleEntry& bundle) {
        // Key and kind must match on the same asset; a key under one kind and the kind under
        // another key do not count.
        return std::any_of(bundle.assets.begin(), bundle.assets.end(),
                           [&](const BundleAsset& asset) { return asset.key == key && asset.kind == kind; });
    });
    return it == bundles.end() ? nullptr : &*it;
}

const BundleEntry* BundleCatalog::FindScene(std::string_view key) const {
    const auto it = std::find_if(bundles.begin(), bundles.end(), [key](const BundleEntry& bundle) {
        return std::find(bundle.scenes.begin(), bundle.scenes.end(), key) != bundle.scenes.end();
    });
    return it == bundles.end() ? nullptr : &*it;
}

std::vector<const BundleEntry*> BundleCatalog::BundlesFor(std::string_view label) const {
    // Shared by all the walks below, so a dependency of two labelled bundles is added once, at its
    // earliest place.
    std::set<std::string> seen;
    std::vector<const BundleEntry*> order;
    for (const BundleEntry& bundle : bundles) {
        if (std::find(bundle.labels.begin(), bundle.labels.end(), label) != bundle.labels.end()) {
            AddWithDependencies(*this, bundle, seen, order);
        }
    }
    return order;
}

}  // namespace platform
