// campz_pack_bundles: writes the remote bundle store's files from a folder of asset files.
//
//   campz_pack_bundles SOURCE OUTPUT
//
// SOURCE holds the asset files and "pack.json", which names the bundles, their labels and dependencies
// and the files in each; OUTPUT receives one "<id>.bundle" per bundle and "catalog.json".
#include <cstdio>
#include <string>

#include "tools/bundle_packer/BundlePacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: campz_pack_bundles SOURCE OUTPUT\n", stderr);
        return 2;
    }
    const campz::tools::BundlePackResult result = campz::tools::PackBundles(argv[1], argv[2]);
    if (!result.catalog) {
        std::fprintf(stderr, "campz_pack_bundles: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("catalog %s: %zu bundle(s) in %s\n", result.catalog->catalogVersion.c_str(),
                result.catalog->bundles.size(), argv[2]);
    return 0;
}
