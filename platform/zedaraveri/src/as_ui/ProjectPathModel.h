#pragma once

#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Model.h>

#include <QHash>
#include <QVector>

class Thumbnails;

namespace as
{

class AssetManager;

// The asset presenter's answer to "which name and icon does the browser show for this path": a flat
// list whose rows are made the first time a path is asked for, from the asset manager's records.
class ProjectPathModel : public Model
{
	Q_OBJECT

public:
	// thumbnails may be null (files then get no type icon).
	ProjectPathModel(const AssetManager *assets, const Thumbnails *thumbnails, QObject *parent = nullptr);

	// The browser's folder icons; null keeps the model's own (the same pictures).
	void setDirIcons(const DirIconStorage *icons) { icons_ = icons; }

	QModelIndex indexByPath(const QString &path) override;

	QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex &child) const override;
	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
	QString name(const FileInfo &info) const;
	QIcon icon(const FileInfo &info) const;

	const AssetManager *assets_;
	const Thumbnails *thumbnails_;
	const DirIconStorage *icons_ = nullptr;
	DirIconStorage ownIcons_;
	QVector<FileInfo> rows_;
	QHash<QString, int> rowByPath_;
};

} // namespace as
