#pragma once

#include "content_profiler/texture/model/TextureItem.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>

#include <QAbstractTableModel>


class ThumbnailProvider;

namespace tprof
{

class TextureList;

// The texture table: one row per listed texture, six columns ("Path", "Extension", "RAM",
// "Video Memory", "Format", "Resolution"), a thumbnail tooltip, and roles giving back the GUID and
// the video-memory bytes of any row.
class TexturesModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	enum Roles
	{
		GuidRole = Qt::UserRole + 1,        // 257: Orvanta::OGUID; no data without an asset
		VideoMemoryRole = Qt::UserRole + 2, // 258: qulonglong
	};
	enum Columns
	{
		COLUMN_PATH = 0,
		COLUMN_EXTENSION,
		COLUMN_RAM,
		COLUMN_VIDEO_MEMORY,
		COLUMN_FORMAT,
		COLUMN_RESOLUTION,
		COLUMN_COUNT,
	};

	// thumbnails may be null (tooltips without a picture).
	explicit TexturesModel(ThumbnailProvider *thumbnails, QObject *parent = nullptr);

	// Resets the model to the list (which must outlive it or the next set_items).
	void set_items(const TextureList *list);
	// Column 0 of the GUID's last row; invalid when the GUID is not listed.
	QModelIndex index_of_guid(const Orvanta::OGUID &guid) const;
	// Path and extension of every row of that GUID changed.
	void rows_changed(const Orvanta::OGUID &guid);

	QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;

	// The item behind an index of a texture model (a source index of the proxy); null for any other
	// index or a row outside the list.
	static const TextureItem *item(const QModelIndex &index);

private:
	const TextureItem *itemAt(int row) const;

	ThumbnailProvider *thumbnails_ = nullptr;
	const TextureList *list_ = nullptr;
	// GUID -> row, the last row of a GUID listed more than once; textures without an asset are not
	// in it. Rows rather than item pointers: a pointer would dangle once the list drops an item.
	Orvanta::HashMap<Orvanta::OGUID, int> by_guid_;
};

} // namespace tprof
