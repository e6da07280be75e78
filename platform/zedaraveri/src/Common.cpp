#include <zedaraveri/Common.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Common
{

namespace
{

std::vector<Orvanta::Ptr<Orvanta::Node>> &editorNodes()
{
	static std::vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	return nodes;
}

} // namespace

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> getEditorNodes()
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> result;
	for (const Orvanta::Ptr<Orvanta::Node> &node : editorNodes())
		result.append(node);
	return result;
}

void addEditorNode(const Orvanta::Ptr<Orvanta::Node> &node)
{
	auto &nodes = editorNodes();
	if (node && std::find(nodes.begin(), nodes.end(), node) == nodes.end())
		nodes.push_back(node);
}

void removeEditorNode(const Orvanta::Ptr<Orvanta::Node> &node)
{
	auto &nodes = editorNodes();
	nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
}

Orvanta::Ptr<Orvanta::Node> findEditorNode(const char *name)
{
	if (!name)
		return nullptr;
	for (const Orvanta::Ptr<Orvanta::Node> &node : editorNodes())
		if (std::strcmp(node->getName().get(), name) == 0)
			return node;
	return nullptr;
}

} // namespace Common
