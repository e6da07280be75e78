#include <build_tool_core/copier/PackOrder.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

namespace build
{

QStringList pack_extension_order()
{
	QStringList order;
	QString meta = as::META_EXTENSION;
	if (meta.startsWith(QLatin1Char('.')))
		meta.remove(0, 1);
	order << meta.toLower();
	for (int type : {6, 2, 5, 4, 1, 3, 13, 10, 19, 18, 20, 12, 11})
		for (const QString &extension : as::getRegisteredExtensions(static_cast<as::AssetType>(type)))
			order << extension.toLower();
	return order;
}

QString file_extension(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	const int dot = path.lastIndexOf(QLatin1Char('.'));
	return dot > slash ? path.mid(dot + 1) : QString();
}

FileList order_for_packing(const FileList &files)
{
	QHash<QString, int> group_of;
	const QStringList order = pack_extension_order();
	for (int i = 0; i < order.size(); i++)
		if (!group_of.contains(order[i]))
			group_of.insert(order[i], i);

	struct Item
	{
		int group;
		quint64 size;
		int index;
	};
	std::vector<Item> items;
	items.reserve(static_cast<size_t>(files.size()));
	for (int i = 0; i < files.size(); i++)
	{
		const QFileInfo info(files[i].source);
		const qint64 size = info.exists() ? info.size() : 0;
		items.push_back({group_of.value(file_extension(files[i].target).toLower(), order.size()),
			static_cast<quint64>(std::max<qint64>(size, 0)), i});
	}
	std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
		return a.group != b.group ? a.group < b.group : a.size < b.size;
	});
	FileList ordered;
	ordered.reserve(files.size());
	for (const Item &item : items)
		ordered.append(files[item.index]);
	return ordered;
}

} // namespace build
