#include <zedaraveri/as/ImportMissingMaterials.h>

#include <zedaraveri/as/AssetManager.h>

#include <QFileInfo>

namespace as
{

int importMissingMaterials(AssetManager *manager)
{
	if (!manager)
		return 0;
	int imported = 0;
	for (const Asset &asset : manager->assets(ASSET_TYPE_MATERIAL_GRAPH))
	{
		if (asset.isBlocked())
			continue;
		const Runtime &material = asset.findPRuntime();
		if (!material.isNull() && QFileInfo::exists(material.path()))
			continue;
		if (!manager->reimportSync(asset.guid(), Collection()).isEmpty())
			++imported;
	}
	return imported;
}

} // namespace as
