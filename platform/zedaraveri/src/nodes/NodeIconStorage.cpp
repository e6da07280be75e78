#include <zedaraveri/nodes/NodeIconStorage.h>

#include <Orvanta/Node.h>
#include <Orvanta/Trace.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace nodes
{

namespace
{

constexpr int icon_size = 32;
// The key of the frame variant: node types are small non-negative numbers.
constexpr int edited_key_offset = 1 << 20;

} // namespace

NodeIconStorage::NodeIconStorage()
{
	Orvanta::Trace::record("created nodes::NodeIconStorage");
}

NodeIconStorage::~NodeIconStorage()
{
	Orvanta::Trace::record("destroyed nodes::NodeIconStorage");
}

QIcon NodeIconStorage::getIcon(int nodeType, bool editedReference) const
{
	const Look look = lookOf(nodeType);
	// Unknown types share one entry.
	const int type = look.known ? nodeType : -1;
	const int key = editedReference ? type + edited_key_offset : type;
	auto it = icons_.find(key);
	if (it == icons_.end())
		it = icons_.insert(key, draw(look, editedReference));
	return it.value();
}

QString NodeIconStorage::getTypeName(int nodeType)
{
	switch (nodeType)
	{
	case Orvanta::Node::NODE_DUMMY:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Dummy"));
	case Orvanta::Node::NODE_REFERENCE:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Node Reference"));
	case Orvanta::Node::DECAL_MESH:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Mesh Decal"));
	case Orvanta::Node::OBJECT_MESH_STATIC:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Static Mesh"));
	case Orvanta::Node::OBJECT_MESH_CLUSTER:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Mesh Cluster"));
	case Orvanta::Node::OBJECT_MESH_CLUTTER:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Mesh Clutter"));
	case Orvanta::Node::OBJECT_MESH_SKINNED:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Skinned Mesh"));
	case Orvanta::Node::OBJECT_MESH_DYNAMIC:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Dynamic Mesh"));
	case Orvanta::Node::OBJECT_MESH_SPLINE_CLUSTER:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Spline Mesh Cluster"));
	case Orvanta::Node::OBJECT_GRASS:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Grass"));
	case Orvanta::Node::OBJECT_BILLBOARDS:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Billboards"));
	default:
		return QStringLiteral(QT_TRANSLATE_NOOP("nodes::NodeIconStorage", "Node"));
	}
}

NodeIconStorage::Look NodeIconStorage::lookOf(int nodeType)
{
	switch (nodeType)
	{
	case Orvanta::Node::NODE_DUMMY:
		return {true, QStringLiteral("D"), QColor(0x8a, 0x8f, 0x98)};
	// Mesh objects share the mesh's blue, each with its own letter; the decal and the reference
	// stand apart by colour.
	case Orvanta::Node::NODE_REFERENCE:
		return {true, QStringLiteral("R"), QColor(0xd8, 0x8a, 0x3d)};
	case Orvanta::Node::DECAL_MESH:
		return {true, QStringLiteral("d"), QColor(0x9b, 0x5d, 0xc8)};
	case Orvanta::Node::OBJECT_MESH_STATIC:
		return {true, QStringLiteral("M"), QColor(0x3d, 0x8e, 0xd8)};
	case Orvanta::Node::OBJECT_MESH_CLUSTER:
		return {true, QStringLiteral("C"), QColor(0x3d, 0x8e, 0xd8)};
	case Orvanta::Node::OBJECT_MESH_CLUTTER:
		return {true, QStringLiteral("G"), QColor(0x3d, 0x8e, 0xd8)};
	case Orvanta::Node::OBJECT_MESH_SKINNED:
		return {true, QStringLiteral("S"), QColor(0x3d, 0x8e, 0xd8)};
	case Orvanta::Node::OBJECT_MESH_DYNAMIC:
		return {true, QStringLiteral("Y"), QColor(0x3d, 0x8e, 0xd8)};
	case Orvanta::Node::OBJECT_MESH_SPLINE_CLUSTER:
		return {true, QStringLiteral("P"), QColor(0x3d, 0x8e, 0xd8)};
	// The camera-facing objects share a green of their own.
	case Orvanta::Node::OBJECT_GRASS:
		return {true, QStringLiteral("G"), QColor(0x4f, 0xa4, 0x4a)};
	case Orvanta::Node::OBJECT_BILLBOARDS:
		return {true, QStringLiteral("B"), QColor(0x4f, 0xa4, 0x4a)};
	default:
		return {false, QStringLiteral("?"), QColor(0x5a, 0x5a, 0x5a)};
	}
}

QIcon NodeIconStorage::draw(const Look &look, bool editedReference)
{
	QImage image(icon_size, icon_size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	painter.setPen(editedReference ? QPen(QColor(0xff, 0xb0, 0x20), 3) : Qt::NoPen);
	painter.setBrush(look.color);
	painter.drawRoundedRect(QRectF(2, 2, icon_size - 4, icon_size - 4), 6, 6);
	QFont font = painter.font();
	font.setBold(true);
	font.setPixelSize(icon_size / 2);
	painter.setFont(font);
	painter.setPen(Qt::white);
	painter.drawText(image.rect(), Qt::AlignCenter, look.letter);
	painter.end();
	return QIcon(QPixmap::fromImage(image));
}

} // namespace nodes
