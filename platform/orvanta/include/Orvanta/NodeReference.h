#pragma once

#include <Orvanta/Node.h>

namespace Orvanta
{

// A node that stands for the nodes of a ".node" file ("reference" in the world file, a GUID path).
// When the world loads, the file's nodes become the reference's content: they get IDs of the loaded
// world (World::getNodeByID finds them), their roots have the reference as possessor, and they are
// drawn under the reference's transform; they are never listed by World::getNodes nor saved with
// the world. A reference inside the content is read too, up to MAX_DEPTH levels, and a file that
// refers to itself, directly or not, is refused.
class NodeReference : public Node
{
public:
	NodeReference();
	Ptr<Node> clone() const override;

	// A reference to the ".node" file (virtual, absolute or GUID path) outside every world, its file
	// read and checked first: null, with a warning and error saying why, when it cannot be read or is
	// damaged. Until the reference joins a world its contents are detached copies of the file's
	// nodes, there for getReference; World::addNode reads the content again for the world.
	static Ptr<NodeReference> create(const char *path, String *error = nullptr);

	// The node the reference stands for: the single root of its content; null when the content is not
	// read or has several roots.
	Ptr<Node> getReference() const { return contents_.size() == 1 ? contents_[0] : nullptr; }

	const String &getNodePath() const { return path_; }
	void setNodePath(const char *path) { path_ = String(path ? path : ""); }

	// The content's root nodes, in file order (each holds its children).
	const Vector<Ptr<Node>> &getContents() const { return contents_; }
	void setContents(const Vector<Ptr<Node>> &contents) { contents_ = contents; }
	// Why the content could not be read; "" when it was.
	const String &getLoadError() const { return load_error_; }
	void setLoadError(const String &error) { load_error_ = error; }

	static constexpr int MAX_DEPTH = 8;

private:
	String path_;
	Vector<Ptr<Node>> contents_;
	String load_error_;
};

} // namespace Orvanta
