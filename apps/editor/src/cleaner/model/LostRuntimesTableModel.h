#pragma once

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QString>

#include <cstdint>

namespace cleaner
{

// A lost runtime file with one asset (and node) that still refers to it.
struct LostRuntimeRow
{
	QString runtime_path;
	QString asset;
	QString node_name;
	Orvanta::OGUID guid;
	uint32_t node_number = 0;
};

// The "Lost Runtimes" table: "Runtime Path", "Asset", "Node name"; roles 257 the referring asset,
// 258 the node number.
class LostRuntimesTableModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	enum Role
	{
		GUID_ROLE = Qt::UserRole + 1,
		NODE_NUMBER_ROLE = Qt::UserRole + 2,
	};

	explicit LostRuntimesTableModel(QObject *parent);
	~LostRuntimesTableModel() override;

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	void clear();
	void append(const LostRuntimeRow &row);
	const Orvanta::Vector<LostRuntimeRow> &rows() const { return rows_; }
	// Drops every row of these runtime paths, keeping the others' order.
	void remove_paths(const Orvanta::HashSet<QString> &paths);
	QModelIndexList indexes_of(const Orvanta::OGUID &guid) const;
	QModelIndexList indexes_of(const Orvanta::OGUID &guid, uint32_t node_number) const;

private:
	Orvanta::Vector<LostRuntimeRow> rows_;
};

} // namespace cleaner
