#include <packages/addon/Items.h>

// STUB: the add-on rows land with their own change.
namespace pkg::addon
{

IconProvier::IconProvier() = default;

QIcon IconProvier::icon(const QModelIndex &)
{
	return {};
}

void IconProvier::on_thumbnail_updated(const Orvanta::OGUID &, const QIcon &) {}

ListItem::ListItem(const Meta &meta)
	: meta_(meta)
{
}

QVariant ListItem::data(int role) const
{
	if (role == Qt::DisplayRole)
		return QString::fromUtf8(meta_.addon_name.get());
	if (role == IdRole)
		return QString::fromUtf8(meta_.store_id.get());
	return {};
}

Qt::ItemFlags ListItem::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

TreeDir::TreeDir(Orvanta::String key, IconProvier *icons)
	: key_(std::move(key))
	, icons_(icons)
{
}

QVariant TreeDir::data(int) const
{
	return {};
}

Qt::ItemFlags TreeDir::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

TreeItem::TreeItem(const Meta::Entry &entry, IconProvier *icons)
	: entry_(entry)
	, icons_(icons)
{
}

QVariant TreeItem::data(int) const
{
	return {};
}

Qt::ItemFlags TreeItem::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace pkg::addon
