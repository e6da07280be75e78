#include "cleaner/model/Model.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>

#include <Orvanta/String.h>

namespace cleaner
{

const char *const Model::MATERIAL_PREVIEW_MESH = "editor2/meshes/custom_material_preview.mesh";

Model::Model(as::AssetManager *assets, Thumbnails *thumbnails, QObject *parent)
	: depr::TreeModel<Orvanta::OGUID>(parent), assets_(assets)
{
	thumbnails_.init(thumbnails);
	connect(&thumbnails_, &ThumbnailProvider::updateThumbnail, this, &Model::thumbnail_updated);
}

Model::~Model() = default;

void Model::set_groups(const Orvanta::Vector<Orvanta::Vector<Orvanta::OGUID>> &groups)
{
	QVector<Row> rows;
	for (const Orvanta::Vector<Orvanta::OGUID> &group : groups)
	{
		if (group.size() < 2)
			continue;
		for (int i = 0; i < group.size(); ++i)
		{
			const QString path = assets_ ? assets_->filePath(group[i]) : QString();
			const Orvanta::String name = Orvanta::String::basename(path.toUtf8().constData());
			rows.append({group[i], i == 0 ? Orvanta::OGUID() : group[0], QString::fromUtf8(name.get()), false});
		}
	}
	rebuild(rows);
}

QModelIndex Model::index_of(const Orvanta::OGUID &guid) const
{
	return depr::TreeModel<Orvanta::OGUID>::index_of(nodes_.value(guid));
}

QIcon Model::decoration(const Orvanta::OGUID &guid) const
{
	const as::Asset asset = assets_ ? assets_->asset(guid) : as::Asset();
	if (!asset.isNull() && (asset.type() == as::ASSET_TYPE_MATERIAL || asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH))
		return thumbnails_.requestMaterialCustomIcon(guid, MATERIAL_PREVIEW_MESH);
	return thumbnails_.requestIcon(guid);
}

void Model::thumbnail_updated(const Orvanta::OGUID &guid)
{
	const QModelIndex row = index_of(guid);
	if (row.isValid())
		emit dataChanged(row, row, {Qt::DecorationRole});
}

} // namespace cleaner
