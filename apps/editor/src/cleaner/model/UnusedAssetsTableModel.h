#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QAbstractTableModel>
#include <QIcon>
#include <QModelIndexList>

class ThumbnailProvider;

namespace as
{
class AssetManager;
class DirIconStorage;
} // namespace as

namespace cleaner
{

// The "Unused Assets" table: one row per unused asset (role 257: its GUID), then one per empty
// folder (role 258: its path as an Orvanta::String, no trailing "/"). Rows leave as the asset
// manager reports the asset or folder gone, and a folder row leaves when something is added in it.
class UnusedAssetsTableModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	enum Role
	{
		GUID_ROLE = Qt::UserRole + 1,
		FOLDER_ROLE = Qt::UserRole + 2,
	};

	UnusedAssetsTableModel(as::AssetManager *assets, ThumbnailProvider *thumbnails, as::DirIconStorage *dirIcons,
		const char *base_path, QObject *parent);
	~UnusedAssetsTableModel() override;

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;

	// Asset rows in the given order, then the folder rows (moved out of folders).
	void set_rows(const Orvanta::Vector<Orvanta::OGUID> &assets, Orvanta::Vector<Orvanta::String> &folders);
	int row_of(const Orvanta::OGUID &guid) const;
	QModelIndex index_of(const Orvanta::OGUID &guid) const;
	QModelIndexList indexes_of(const Orvanta::OGUID &guid) const;

public Q_SLOTS:
	void dirRemoved(const Orvanta::String &path);
	void dirOrAssetAdded(const Orvanta::String &path);
	void assetChanged(const Orvanta::OGUID &guid);
	void assetRemoved(const Orvanta::OGUID &guid);

private:
	enum RowKind
	{
		ASSET_ROW = 0,
		FOLDER_ROW = 1,
	};
	struct Row
	{
		int kind = ASSET_ROW;
		Orvanta::OGUID guid;
		Orvanta::String path;
	};

	// The row behind index when it is in range and holds an asset or a folder; null otherwise.
	const Row *valid_row(const QModelIndex &index) const;
	// Relative to the base path: "configs/..." as it is, anything else under "data/".
	QString folder_text(const Orvanta::String &path) const;
	void thumbnailUpdated(const Orvanta::OGUID &guid);
	void remove_row(int row);

	Orvanta::Vector<Row> rows_;
	as::AssetManager *assets_;
	ThumbnailProvider *thumbnails_;
	as::DirIconStorage *dir_icons_;
	Orvanta::String base_path_;
};

} // namespace cleaner
