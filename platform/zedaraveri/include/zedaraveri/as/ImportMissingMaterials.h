#pragma once

namespace as
{

class AssetManager;

// Makes again the generated material of every material graph whose material file is missing on
// disk (deleted since the scan, or never written), so that every material the engine may be asked
// for exists. Returns the number of graphs imported. GUI thread.
int importMissingMaterials(AssetManager *manager);

} // namespace as
