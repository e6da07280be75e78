#include "cleaner/model/LostAssetRows.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

namespace cleaner
{

Orvanta::Vector<LostAssetRow> lost_asset_rows(const as::AssetManager &assets, const QString &target_dir,
	const Orvanta::Vector<deps::FileDependencies> &records)
{
	Orvanta::Vector<LostAssetRow> rows;
	for (const deps::FileDependencies &record : records)
	{
		if (!target_dir.isEmpty() && !record.asset_guid.isEmpty()
			&& !core::isNestedPath(target_dir, assets.filePath(record.asset_guid)))
			continue;
		deps::NodeDependenciesHierarchy hierarchy;
		const auto extra = record.extra.find(deps::FileDependencies::EXTRA_NODES);
		if (extra == record.extra.end() || !extra->second.isValid()
			|| !deps::NodeDependenciesHierarchy::fromVariant(extra->second, &hierarchy))
		{
			for (const Orvanta::OGUID &lost : record.references)
				rows.append({lost, record.asset_guid, QString(), -1});
			continue;
		}
		for (const deps::NodeDependencies &node : hierarchy.nodes)
			for (const Orvanta::OGUID &lost : node.unresolved)
				rows.append({lost, record.asset_guid, QString::fromUtf8(node.name.get()), node.number});
	}
	return rows;
}

} // namespace cleaner
