#include <Orvanta/WorldFile.h>

#include "JsonValue.h"
#include "WorldFileClassKeys.h"

#include <Orvanta/HashMap.h>

#include <cmath>
#include <vector>

namespace Orvanta
{

namespace
{

bool fail(String &error, int index, const String &message)
{
	error = String::format("node #%d: %s", index, message.get());
	return false;
}

Ptr<Node> refuse(String &error, int index, const String &message)
{
	fail(error, index, message);
	return nullptr;
}

// "\"type\" must be one of \"dummy\", \"reference\", ...".
String typeError()
{
	String names;
	for (int type = 0; type <= Node::OBJECT_BILLBOARDS; ++type)
		if (const char *name = Node::getTypeName(type))
			names = names + (names.empty() ? "\"" : ", \"") + name + "\"";
	return String("\"type\" must be one of ") + names;
}

} // namespace

Ptr<Node> WorldFile::readNode(const JsonValue &json, int index, Vector<int> &children, String &error)
{
	if (!json.isObject())
		return refuse(error, index, "not an object");

	const JsonValue *id = json.member("id");
	int id_number = -1;
	if (!id || !id->toInt(id_number) || id_number < 0)
		return refuse(error, index, "\"id\" must be a whole number, 0 or more");

	const JsonValue *type = json.member("type");
	const int type_number = type && type->isString() ? Node::getTypeByName(type->string().c_str()) : -1;
	if (type_number < 0)
		return refuse(error, index, typeError());
	const Ptr<Node> created = Node::create(type_number);
	Node &node = *created;
	node.id_ = id_number;

	if (const JsonValue *name = json.member("name"))
	{
		if (!name->isString())
			return refuse(error, index, "\"name\" must be a text");
		node.name_ = String(name->string());
	}

	if (const JsonValue *mesh = json.member("mesh"))
	{
		if (!mesh->isString())
			return refuse(error, index, "\"mesh\" must be a text");
		node.mesh_ = String(mesh->string());
	}
	if (const JsonValue *materials = json.member("materials"))
	{
		if (!materials->isArray())
			return refuse(error, index, "\"materials\" must be a list of texts");
		for (const JsonValue &material : materials->array())
		{
			if (!material.isString())
				return refuse(error, index, "\"materials\" must be a list of texts");
			node.materials_.append(String(material.string()));
		}
	}
	if (const JsonValue *transform = json.member("transform"))
	{
		if (!transform->isArray() || transform->array().size() != 16)
			return refuse(error, index, "\"transform\" must be a list of 16 numbers");
		for (int i = 0; i < 16; ++i)
		{
			const JsonValue &value = transform->array()[static_cast<size_t>(i)];
			if (!value.isNumber() || !std::isfinite(value.number()))
				return refuse(error, index, "\"transform\" must be a list of 16 numbers");
			node.transform_.m[i] = value.number();
		}
	}
	if (const JsonValue *list = json.member("children"))
	{
		if (!list->isArray())
			return refuse(error, index, "\"children\" must be a list of ids");
		for (const JsonValue &child : list->array())
		{
			int child_id;
			if (!child.toInt(child_id))
				return refuse(error, index, "\"children\" must be a list of ids");
			children.append(child_id);
		}
	}
	String message;
	if (!readClassKeys(json, node, message))
		return refuse(error, index, message);
	return created;
}

bool WorldFile::link(Vector<Ptr<Node>> &nodes, const Vector<Vector<int>> &children, String &error)
{
	HashMap<int, int> index_of;
	index_of.reserve(nodes.size());
	for (int i = 0; i < nodes.size(); ++i)
	{
		if (index_of.contains(nodes[i]->id_))
			return fail(error, i, String::format("id %d is used twice", nodes[i]->id_));
		index_of.append(nodes[i]->id_, i);
	}
	for (int i = 0; i < nodes.size(); ++i)
	{
		for (int child_id : children[i])
		{
			auto it = index_of.find(child_id);
			if (it == index_of.end())
				return fail(error, i, String::format("child %d does not exist", child_id));
			Node &child = *nodes[it->second];
			if (child.parent_.lock() || &child == nodes[i].get())
				return fail(error, i, String::format("node %d already has a parent", child_id));
			child.parent_ = nodes[i];
			nodes[i]->children_.append(nodes[it->second]);
		}
	}
	// With one parent each, a node that no root reaches lies on a loop ("a" child of "b" child of "a").
	int reached = 0;
	std::vector<const Node *> pending;
	for (const Ptr<Node> &node : nodes)
		if (!node->parent_.lock())
			pending.push_back(node.get());
	while (!pending.empty())
	{
		const Node *node = pending.back();
		pending.pop_back();
		++reached;
		for (const Ptr<Node> &child : node->children_)
			pending.push_back(child.get());
	}
	if (reached != nodes.size())
	{
		error = "the children lists form a loop";
		return false;
	}
	return true;
}

bool WorldFile::read(const std::string &text, Vector<Ptr<Node>> &nodes, String &error)
{
	nodes.clear();
	JsonValue document;
	std::string parse_error;
	if (!JsonValue::parse(text, document, parse_error))
	{
		error = String(parse_error);
		return false;
	}
	const JsonValue *list = document.isObject() ? document.member("nodes") : nullptr;
	if (!list || !list->isArray())
	{
		error = "no \"nodes\" list";
		return false;
	}

	Vector<Ptr<Node>> read_nodes;
	Vector<Vector<int>> children;
	for (const JsonValue &json : list->array())
	{
		Vector<int> child_ids;
		const Ptr<Node> node = readNode(json, read_nodes.size(), child_ids, error);
		if (!node)
		{
			for (const Ptr<Node> &read : read_nodes)
				read->children_.clear();
			return false;
		}
		read_nodes.append(node);
		children.append(child_ids);
	}
	if (!link(read_nodes, children, error))
	{
		// Parents point back weakly, but children hold strongly: break the links before dropping them.
		for (const Ptr<Node> &node : read_nodes)
			node->children_.clear();
		return false;
	}
	nodes = read_nodes;
	return true;
}

} // namespace Orvanta
