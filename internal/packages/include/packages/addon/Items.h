#pragma once

#include <packages/addon/Meta.h>

#include <zedaraveri/core/TreeItem.h>
#include <zedaraveri/mat/ThumbnailProvider.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>

#include <QIcon>
#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

namespace pkg::addon
{

// Roles of the add-on trees' rows, after Qt::UserRole.
enum ItemRole
{
	IdRole = Qt::UserRole + 1, // list row: store_id (text); file row: the entry's OGUID
	PathRole,                  // directory key or entry path
	IsDirectoryRole,           // bool
	IsEditorPluginRole,        // bool: the row carries the plug-in manager button
};

// Icons of the file hierarchy's rows: thumbnails of assets, type icons of data files, folder icons.
// Rows outside the data folder get the coral folder icon (folders) or none (files).
class IconProvier : public QObject
{
	Q_OBJECT

public:
	// Refreshes the rows of a thumbnail that ThumbnailProvider announces later; the provider still
	// needs init() with the editor's thumbnails.
	IconProvier();

	ThumbnailProvider &thumbnails() { return thumbnails_; }
	// The icon of a row of the file hierarchy; an asset row is remembered until its thumbnail comes.
	QIcon icon(const QModelIndex &index);

	// Has the rows that asked for the asset's thumbnail report a new DecorationRole.
	void on_thumbnail_updated(const Orvanta::OGUID &guid, const QIcon &icon);

private:
	ThumbnailProvider thumbnails_;
	// The rows waiting for each asset's thumbnail; a row that went away is skipped.
	Orvanta::HashMap<Orvanta::OGUID, QVector<QPersistentModelIndex>> waiting_rows_;
	QIcon folder_coral_;
	QIcon folder_;
};

// One add-on of the list.
class ListItem : public core::TreeItem
{
public:
	explicit ListItem(const Meta &meta);
	QVariant data(int role) const override;
	Qt::ItemFlags flags() const override;
	const Meta &meta() const { return meta_; }

private:
	Meta meta_;
};

// A folder of the file hierarchy ("data/meshes/").
class TreeDir : public core::TreeItem
{
public:
	TreeDir(Orvanta::String key, IconProvier *icons);
	QVariant data(int role) const override;
	Qt::ItemFlags flags() const override;

private:
	Orvanta::String key_;
	IconProvier *icons_;
};

// An asset or plain file of the file hierarchy.
class TreeItem : public core::TreeItem
{
public:
	TreeItem(const Meta::Entry &entry, IconProvier *icons);
	QVariant data(int role) const override;
	Qt::ItemFlags flags() const override;

private:
	Meta::Entry entry_;
	IconProvier *icons_;
};

} // namespace pkg::addon
