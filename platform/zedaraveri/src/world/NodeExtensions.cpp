#include <zedaraveri/world/NodeExtensions.h>

#include <zedaraveri/EditorLogic.h>

namespace world
{

namespace
{
NodeExtensions *g_instance = nullptr;

bool validExtension(int extension)
{
	return extension >= 0 && extension < 64;
}
} // namespace

NodeExtensions::NodeExtensions(EditorLogic *editorLogic)
	: editor_logic_(editorLogic)
{
	g_instance = this;
}

NodeExtensions::~NodeExtensions()
{
	if (g_instance == this)
		g_instance = nullptr;
}

NodeExtensions *NodeExtensions::get()
{
	return g_instance;
}

void NodeExtensions::init()
{
	if (!editor_logic_)
		return;
	connect(editor_logic_, &EditorLogic::onNodeRemoved, this, [this](int id) { marks_.remove(id); });
	connect(editor_logic_, &EditorLogic::onWorldInit, this, &NodeExtensions::clear);
	connect(editor_logic_, &EditorLogic::onWorldShutdown, this, &NodeExtensions::clear);
}

bool NodeExtensions::checkExtension(int nodeID, int extension) const
{
	if (!validExtension(extension))
		return false;
	return (marks_.value(nodeID) & (quint64(1) << extension)) != 0;
}

void NodeExtensions::setExtension(int nodeID, int extension, bool enabled)
{
	if (!validExtension(extension))
		return;
	quint64 bits = marks_.value(nodeID);
	if (enabled)
		bits |= quint64(1) << extension;
	else
		bits &= ~(quint64(1) << extension);
	if (bits)
		marks_.insert(nodeID, bits);
	else
		marks_.remove(nodeID);
}

void NodeExtensions::clear()
{
	marks_.clear();
}

} // namespace world
