#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QString>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// A reference to an asset that no longer exists, with the asset (and node) that holds it.
struct LostAssetRow
{
	Orvanta::OGUID lost_guid;
	Orvanta::OGUID asset_guid;
	QString node_name;
	int node_id = -1;
};

// The "Lost Assets" table: "Lost Asset", "Asset File", "Node Name"; roles 257 lost GUID, 258 the
// referring asset, 259 node name, 260 node id.
class LostAssetsTableModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	enum Role
	{
		LOST_GUID_ROLE = Qt::UserRole + 1,
		ASSET_GUID_ROLE = Qt::UserRole + 2,
		NODE_NAME_ROLE = Qt::UserRole + 3,
		NODE_ID_ROLE = Qt::UserRole + 4,
	};

	LostAssetsTableModel(as::AssetManager *assets, QObject *parent);
	~LostAssetsTableModel() override;

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;

	void set_rows(const Orvanta::Vector<LostAssetRow> &rows);
	const Orvanta::Vector<LostAssetRow> &rows() const { return rows_; }
	// Every cell of every row the asset (and node) holds.
	QModelIndexList indexes_of(const Orvanta::OGUID &asset_guid) const;
	QModelIndexList indexes_of(const Orvanta::OGUID &asset_guid, int node_id) const;

public Q_SLOTS:
	void assetChanged(const Orvanta::OGUID &guid);
	void assetRemoved(const Orvanta::OGUID &guid);

private:
	// The row behind index when it is in range and names a lost GUID or an asset; null otherwise.
	const LostAssetRow *valid_row(const QModelIndex &index) const;

	Orvanta::Vector<LostAssetRow> rows_;
	as::AssetManager *assets_;
};

} // namespace cleaner
