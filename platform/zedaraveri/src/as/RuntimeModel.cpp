#include <zedaraveri/as/RuntimeModel.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <algorithm>

namespace as
{

RuntimeModel::RuntimeModel(QObject *parent)
	: QAbstractListModel(parent)
{
	registerMetaTypes();
	Orvanta::Trace::record("created as::RuntimeModel");
}

RuntimeModel::~RuntimeModel()
{
	for (const QMetaObject::Connection &connection : connections_)
		disconnect(connection);
	Orvanta::Trace::record("destroyed as::RuntimeModel");
}

bool RuntimeModel::init()
{
	return init(depr::g.assetManager);
}

bool RuntimeModel::init(AssetManager *assetManager)
{
	if (!assetManager)
	{
		Orvanta::Log::error("The runtime list has no asset manager to follow.\n");
		return false;
	}
	shutdown();
	assetManager_ = assetManager;
	connections_ = {
		connect(assetManager, &AssetManager::added, this, &RuntimeModel::markDirty),
		connect(assetManager, &AssetManager::removed, this, &RuntimeModel::markDirty),
		connect(assetManager, &AssetManager::changed, this, &RuntimeModel::markDirty),
		connect(assetManager, &AssetManager::moved, this, &RuntimeModel::markDirty),
		connect(assetManager, &AssetManager::dirMoved, this, &RuntimeModel::markDirty),
		connect(assetManager, &AssetManager::end, this,
			[this] {
				// Rows nobody has read yet are listed at the first read instead.
				if (dirty_ && listed_)
					rebuild();
			}),
		// Whatever the manager does while it shuts down, the model must not read it afterwards.
		connect(assetManager, &QObject::destroyed, this, &RuntimeModel::shutdown),
	};
	// A large project's runtimes sorted by name are not free, and nothing may read them: they are
	// listed when first read.
	dirty_ = true;
	return true;
}

void RuntimeModel::shutdown()
{
	for (const QMetaObject::Connection &connection : connections_)
		disconnect(connection);
	connections_.clear();
	assetManager_ = nullptr;
	dirty_ = false;
	listed_ = false;
	if (rows_.isEmpty())
		return;
	beginResetModel();
	rows_.clear();
	rowByGuid_.clear();
	endResetModel();
}

const QVector<Runtime> &RuntimeModel::rows() const
{
	// The first read lists the rows without a reset: nobody has seen the model's rows before it.
	if (!listed_ && assetManager_)
		const_cast<RuntimeModel *>(this)->list(false);
	return rows_;
}

int RuntimeModel::rowCount(const QModelIndex &parent) const
{
	return parent.isValid() ? 0 : rows().size();
}

QVariant RuntimeModel::data(const QModelIndex &index, int role) const
{
	if (!index.isValid() || index.row() < 0 || index.row() >= rows().size())
		return {};
	const Runtime &runtime = rows().at(index.row());
	switch (role)
	{
	case Qt::DisplayRole: return runtime.name();
	case Qt::ToolTipRole:
	case PathRole: return runtime.path();
	case GuidRole: return QVariant::fromValue(runtime.guid());
	case AssetGuidRole: return QVariant::fromValue(runtime.assetGuid());
	case TypeRole: return runtime.type();
	default: return {};
	}
}

QHash<int, QByteArray> RuntimeModel::roleNames() const
{
	QHash<int, QByteArray> names = QAbstractListModel::roleNames();
	names.insert(GuidRole, "guid");
	names.insert(AssetGuidRole, "assetGuid");
	names.insert(TypeRole, "type");
	names.insert(PathRole, "path");
	return names;
}

Runtime RuntimeModel::runtimeAt(int row) const
{
	return row >= 0 && row < rows().size() ? rows().at(row) : Runtime::null;
}

int RuntimeModel::rowOf(const Orvanta::OGUID &runtime) const
{
	rows();
	return rowByGuid_.value(runtime, -1);
}

void RuntimeModel::markDirty()
{
	dirty_ = true;
}

void RuntimeModel::rebuild()
{
	list(true);
}

void RuntimeModel::list(bool reset)
{
	QVector<Runtime> rows;
	if (assetManager_)
	{
		// The rows get their own order below: the assets' order by path would be sorted for nothing.
		for (const Asset &asset : assetManager_->unorderedAssets())
			rows += asset.runtimes();
	}
	std::sort(rows.begin(), rows.end(), [](const Runtime &a, const Runtime &b) {
		const int byName = QString::compare(a.name(), b.name(), Qt::CaseInsensitive);
		return byName != 0 ? byName < 0 : a.guid() < b.guid();
	});
	QHash<Orvanta::OGUID, int> rowByGuid;
	rowByGuid.reserve(rows.size());
	for (int row = 0; row < rows.size(); ++row)
		rowByGuid.insert(rows.at(row).guid(), row);
	if (reset)
		beginResetModel();
	rows_ = std::move(rows);
	rowByGuid_ = std::move(rowByGuid);
	dirty_ = false;
	listed_ = true;
	if (reset)
		endResetModel();
}

} // namespace as
