#include <packages/addon/Items.h>

#include <packages/addon/Manager.h>

#include "SizeText.h"
#include "StringText.h"

#include <zedaraveri/as/AssetMetaTypes.h>

#include <QColor>

namespace pkg::addon
{

namespace
{

// Selectable and enabled: rows are never edited, dragged or ticked.
Qt::ItemFlags row_flags()
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace

ListItem::ListItem(const Meta &meta)
	: meta_(meta)
{
}

QVariant ListItem::data(int role) const
{
	if (role == Qt::DisplayRole)
		return ::addon::to_qstring(meta_.addon_name);
	if (role == IdRole)
		return ::addon::to_qstring(meta_.store_id);
	return {};
}

Qt::ItemFlags ListItem::flags() const
{
	return row_flags();
}

TreeDir::TreeDir(Orvanta::String key, IconProvier *icons)
	: key_(std::move(key))
	, icons_(icons)
{
}

QVariant TreeDir::data(int role) const
{
	switch (role)
	{
	case Qt::DisplayRole:
		return ::addon::to_qstring(Orvanta::String::basename(Orvanta::String::trimLast(key_, "/")));
	case Qt::DecorationRole:
		return icons_ ? icons_->icon(index()) : QIcon();
	case PathRole:
		return ::addon::to_qstring(key_);
	case IsDirectoryRole:
		return true;
	default:
		return {};
	}
}

Qt::ItemFlags TreeDir::flags() const
{
	return row_flags();
}

TreeItem::TreeItem(const Meta::Entry &entry, IconProvier *icons)
	: entry_(entry)
	, icons_(icons)
{
}

QVariant TreeItem::data(int role) const
{
	switch (role)
	{
	case Qt::DisplayRole:
		return QStringLiteral("%1 [%2]")
			.arg(::addon::to_qstring(Orvanta::String::basename(entry_.path)),
				size_text(entry_.size));
	case Qt::DecorationRole:
		return icons_ ? icons_->icon(index()) : QIcon();
	case Qt::ForegroundRole:
		return QColor(Qt::white);
	case IdRole:
		return QVariant::fromValue(entry_.guid);
	case PathRole:
		return ::addon::to_qstring(entry_.path);
	case IsDirectoryRole:
		return false;
	case IsEditorPluginRole:
		return (entry_.flags & Plugin) != 0 && ::addon::is_editor_plugin_file(entry_.path);
	default:
		return {};
	}
}

Qt::ItemFlags TreeItem::flags() const
{
	return row_flags();
}

} // namespace pkg::addon
