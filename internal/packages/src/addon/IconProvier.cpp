#include <packages/addon/Items.h>

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QAbstractItemModel>

#include <algorithm>

namespace pkg::addon
{

namespace
{

// A value of the GUID type as it stands; anything else only through a registered conversion.
Orvanta::OGUID guid_of(const QVariant &value)
{
	const int guid_type = qMetaTypeId<Orvanta::OGUID>();
	if (value.userType() == guid_type)
		return value.value<Orvanta::OGUID>();
	QVariant converted = value;
	return converted.convert(guid_type) ? converted.value<Orvanta::OGUID>() : Orvanta::OGUID();
}

} // namespace

IconProvier::IconProvier()
	: folder_coral_(icons::pngIcon(QStringLiteral(":/images/assets/folder_coral.png")))
	, folder_(icons::pngIcon(QStringLiteral(":/images/assets/folder.png")))
{
	connect(&thumbnails_, &ThumbnailProvider::updateThumbnail, this, &IconProvier::on_thumbnail_updated);
}

QIcon IconProvier::icon(const QModelIndex &index)
{
	const QString path = index.data(PathRole).toString();
	const bool directory = index.data(IsDirectoryRole).toBool();
	if (!path.startsWith(QLatin1String("data/")) && !path.startsWith(QLatin1String("/data/")))
		return directory ? folder_coral_ : QIcon();

	const Orvanta::OGUID guid = guid_of(index.data(IdRole));
	if (!guid.isEmpty())
	{
		QVector<QPersistentModelIndex> &rows = waiting_rows_[guid];
		rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QPersistentModelIndex &row) { return !row.isValid(); }),
			rows.end());
		if (!rows.contains(QPersistentModelIndex(index)))
			rows.append(index);
		return thumbnails_.requestIcon(guid);
	}
	if (directory)
		return folder_;
	return thumbnails_.getTypedIcon(core::getExtensionLowercase(path));
}

void IconProvier::on_thumbnail_updated(const Orvanta::OGUID &guid, const QIcon &)
{
	const auto found = waiting_rows_.find(guid);
	if (found == waiting_rows_.end())
		return;
	const QVector<QPersistentModelIndex> rows = found->second;
	waiting_rows_.remove(guid);
	for (const QPersistentModelIndex &row : rows)
	{
		if (!row.isValid())
			continue;
		// The row asks the provider again, which now answers with the picture.
		auto *model = const_cast<QAbstractItemModel *>(row.model());
		emit model->dataChanged(row, row, {Qt::DecorationRole});
	}
}

} // namespace pkg::addon
