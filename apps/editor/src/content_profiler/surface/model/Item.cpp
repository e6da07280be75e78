#include "content_profiler/surface/model/Item.h"

#include <Orvanta/String.h>

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace prof
{

namespace
{

struct Column
{
	const char *title;
	int locations;
};

// Location masks: 1 "From Viewport", 2 "From World", 3 both, 0 neither (never offered, never hidden).
constexpr Column COLUMNS[Item::COLUMN_COUNT] = {
	{QT_TRANSLATE_NOOP("Item", "Surface Name"), 0},
	{QT_TRANSLATE_NOOP("Item", "Mesh Name"), 0},
	{QT_TRANSLATE_NOOP("Item", "World Node"), 3},
	{QT_TRANSLATE_NOOP("Item", "Mesh Instances"), 1},
	{QT_TRANSLATE_NOOP("Item", "Polygons Per Surface"), 3},
	{QT_TRANSLATE_NOOP("Item", "Viewport Polygons"), 1},
	{QT_TRANSLATE_NOOP("Item", "Shadow Polygons"), 1},
	{QT_TRANSLATE_NOOP("Item", "Reflection Polygons"), 1},
	{QT_TRANSLATE_NOOP("Item", "Sum Polygons"), 1},
	{QT_TRANSLATE_NOOP("Item", "Min Visibility"), 3},
	{QT_TRANSLATE_NOOP("Item", "Max Visibility"), 3},
	{QT_TRANSLATE_NOOP("Item", "Min Fade"), 3},
	{QT_TRANSLATE_NOOP("Item", "Max Fade"), 3},
	{QT_TRANSLATE_NOOP("Item", "Min Parent"), 3},
	{QT_TRANSLATE_NOOP("Item", "Max Parent"), 3},
	{QT_TRANSLATE_NOOP("Item", "Intersection"), 3},
	{QT_TRANSLATE_NOOP("Item", "Collision"), 3},
	{QT_TRANSLATE_NOOP("Item", "Physics Intersection"), 3},
	{QT_TRANSLATE_NOOP("Item", "Lightmap"), 3},
	{QT_TRANSLATE_NOOP("Item", "Custom Surface Texture"), 3},
	{QT_TRANSLATE_NOOP("Item", "Lighting Mode"), 3},
	{QT_TRANSLATE_NOOP("Item", "Cast Omni And Proj Shadows"), 3},
	{QT_TRANSLATE_NOOP("Item", "Cast World Shadows"), 3},
	{QT_TRANSLATE_NOOP("Item", "Cast Environment Probe Shadows"), 3},
	{QT_TRANSLATE_NOOP("Item", "VRAM Size"), 1},
	{QT_TRANSLATE_NOOP("Item", "RAM Size"), 1},
	{QT_TRANSLATE_NOOP("Item", "Disk Size"), 1},
	{QT_TRANSLATE_NOOP("Item", "Dips"), 1},
	{QT_TRANSLATE_NOOP("Item", "Sum Dips"), 1},
};

constexpr const char *LIGHTING_MODES[] = {
	QT_TRANSLATE_NOOP("Item", "Static"),
	QT_TRANSLATE_NOOP("Item", "Dynamic"),
	QT_TRANSLATE_NOOP("Item", "Advanced"),
};

enum SizeColumn
{
	VRAM_COLUMN = 24,
	RAM_COLUMN = 25,
	DISK_COLUMN = 26,
};

// A file the file system does not know has size 0, never a negative one.
qulonglong diskBytes(const SurfaceItem &item)
{
	return item.disk_size > 0 ? qulonglong(item.disk_size) : 0;
}

QVariant sizeText(qulonglong bytes)
{
	return QString::fromUtf8(Orvanta::String::memory(bytes).get());
}

template <class T>
int compareOrdered(const T &a, const T &b)
{
	return a < b ? -1 : (b < a ? 1 : 0);
}

// NaN (never produced by the engine's distances, but a double can hold it) sorts after every number
// so that the order stays strict.
int compareDoubles(double a, double b)
{
	const bool a_nan = std::isnan(a);
	const bool b_nan = std::isnan(b);
	if (a_nan || b_nan)
		return int(a_nan) - int(b_nan);
	return compareOrdered(a, b);
}

// Qt 5 keeps QVariant's three-way comparison private: compare the types the items put in role 259.
// Values of different types (never within one column) order by their type so the sort stays strict.
int compareSortValues(const QVariant &a, const QVariant &b)
{
	if (a.userType() != b.userType())
		return compareOrdered(a.userType(), b.userType());
	switch (a.userType())
	{
	case QMetaType::Int: return compareOrdered(a.toInt(), b.toInt());
	case QMetaType::UInt: return compareOrdered(a.toUInt(), b.toUInt());
	case QMetaType::LongLong: return compareOrdered(a.toLongLong(), b.toLongLong());
	case QMetaType::ULongLong: return compareOrdered(a.toULongLong(), b.toULongLong());
	case QMetaType::Double: return compareDoubles(a.toDouble(), b.toDouble());
	case QMetaType::Bool: return compareOrdered(int(a.toBool()), int(b.toBool()));
	case QMetaType::QString: return a.toString().compare(b.toString());
	default: return 0;
	}
}

} // namespace

Item::Item(const SurfaceItem &item) : item_(item) {}

Orvanta::Vector<QString> Item::column_titles()
{
	Orvanta::Vector<QString> titles;
	titles.reserve(COLUMN_COUNT);
	for (const Column &column : COLUMNS)
		titles.append(QCoreApplication::translate("Item", column.title));
	return titles;
}

Orvanta::Vector<int> Item::column_locations()
{
	Orvanta::Vector<int> locations;
	locations.reserve(COLUMN_COUNT);
	for (const Column &column : COLUMNS)
		locations.append(column.locations);
	return locations;
}

QString Item::lighting_mode_text(int mode)
{
	if (mode >= 0 && mode < int(std::size(LIGHTING_MODES)))
		return QCoreApplication::translate("Item", LIGHTING_MODES[mode]);
	return QString::number(mode);
}

QVariant Item::data(int role) const
{
	return data(0, role);
}

QVariant Item::data(int column, int role) const
{
	if (role == NODE_ID_ROLE)
		return item_.node_id;
	if (role == SURFACE_ROLE)
		return item_.surface;
	if (role != Qt::DisplayRole && role != SORT_ROLE)
		return {};
	const bool sort = role == SORT_ROLE;
	switch (column)
	{
	case 0: return item_.surface_name;
	case 1: return item_.mesh_name;
	case 2: return item_.node_name;
	case 3: return item_.mesh_instances;
	case 4: return item_.polygons_per_surface;
	case 5: return qlonglong(item_.viewport_polygons);
	case 6: return qlonglong(item_.shadow_polygons);
	case 7: return qlonglong(item_.reflection_polygons);
	case 8: return qulonglong(item_.sum_polygons);
	case 9: return item_.min_visibility;
	case 10: return item_.max_visibility;
	case 11: return item_.min_fade;
	case 12: return item_.max_fade;
	case 13: return item_.min_parent;
	case 14: return item_.max_parent;
	case 15: return item_.intersection;
	case 16: return item_.collision;
	case 17: return item_.physics_intersection;
	case 18: return item_.lightmap;
	case 19: return item_.custom_texture;
	case 20: return lighting_mode_text(item_.lighting_mode);
	case 21: return item_.cast_shadow;
	case 22: return item_.cast_world_shadow;
	case 23: return item_.cast_env_probe_shadow;
	case VRAM_COLUMN: return sort ? QVariant(qulonglong(item_.vram_size)) : sizeText(item_.vram_size);
	case RAM_COLUMN: return sort ? QVariant(qulonglong(item_.ram_size)) : sizeText(item_.ram_size);
	case DISK_COLUMN: return sort ? QVariant(diskBytes(item_)) : sizeText(diskBytes(item_));
	case 27: return item_.dips;
	case 28: return item_.sum_dips;
	default: return {};
	}
}

Qt::ItemFlags Item::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool SortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
	return compareSortValues(left.data(Item::SORT_ROLE), right.data(Item::SORT_ROLE)) < 0;
}

} // namespace prof
