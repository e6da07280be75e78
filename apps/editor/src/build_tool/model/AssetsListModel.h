#pragma once

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>

namespace build
{

// One row of the Check List: the asset's path relative to the data folder (its status text is
// appended when the rows are set), the asset and how a build takes it.
struct AssetListEntry
{
	enum Status
	{
		SourceAndRuntime = 0,
		SourceOnly = 1,
		SourceButHasRuntime = 2,
		RuntimeOnly = 3,
		NoRuntime = 4,
	};

	QString text;
	Orvanta::OGUID guid;
	std::uint8_t status = SourceAndRuntime;
};

// The assets a build's wildcards take, one column; red rows leave out a runtime or lack the one
// asked for. Knows its GUIDs, so that an asset change elsewhere is tested in constant time.
class AssetsListModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	// The role that gives a row's asset GUID.
	static constexpr int GuidRole = Qt::UserRole + 1;

	explicit AssetsListModel(QObject *parent = nullptr);

	void set_items(Orvanta::Vector<AssetListEntry> &&entries);
	bool contains(const Orvanta::OGUID &guid) const;

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	// The text appended to a row of that status ("" outside the known statuses).
	static QString status_text(int status);

private:
	Orvanta::Vector<AssetListEntry> entries_;
	Orvanta::HashSet<Orvanta::OGUID> guids_;
};

} // namespace build
