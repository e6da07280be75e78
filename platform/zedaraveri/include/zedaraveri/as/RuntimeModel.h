#pragma once

#include <zedaraveri/as/GuidHash.h>
#include <zedaraveri/as/Runtime.h>

#include <QAbstractListModel>
#include <QHash>
#include <QMetaObject>
#include <QVector>

namespace as
{

class AssetManager;

// Every runtime of the project (what the engine loads: asset files and generated files), one row
// each, for views that pick a runtime (material textures, node references). Sorted by name, then
// GUID. Listed when first read; from then on it follows the asset manager, applying a batch of
// asset changes when the batch ends.
class RuntimeModel : public QAbstractListModel
{
	Q_OBJECT

public:
	enum Role
	{
		GuidRole = Qt::UserRole + 1, // Orvanta::OGUID
		AssetGuidRole,               // Orvanta::OGUID
		TypeRole,                    // int, a RuntimeType
		PathRole,                    // QString, absolute
	};

	explicit RuntimeModel(QObject *parent = nullptr);
	~RuntimeModel() override;

	// Over the editor's asset manager (depr::g); false, with a logged error, when there is none.
	bool init();
	bool init(AssetManager *assetManager);
	// Stops following the asset manager and empties the model.
	void shutdown();

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

	// Null for a row out of range.
	Runtime runtimeAt(int row) const;
	// -1 for an unknown runtime.
	int rowOf(const Orvanta::OGUID &runtime) const;

private:
	void markDirty();
	void rebuild();
	// Lists the rows afresh, inside a model reset when reset is set.
	void list(bool reset);
	// The rows, listed first when nobody has read them yet.
	const QVector<Runtime> &rows() const;

	AssetManager *assetManager_ = nullptr;
	QVector<QMetaObject::Connection> connections_;
	QVector<Runtime> rows_;
	QHash<Orvanta::OGUID, int> rowByGuid_;
	bool dirty_ = false;
	bool listed_ = false;
};

} // namespace as
