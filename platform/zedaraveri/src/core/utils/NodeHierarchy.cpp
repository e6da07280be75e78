#include <zedaraveri/core/utils/NodeHierarchy.h>

#include <Orvanta/NodeReference.h>

#include <unordered_set>
#include <vector>

namespace core::utils
{

Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> getFlattenHierarchy(
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &roots, VisitNodesMode mode)
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> result;
	std::unordered_set<const Orvanta::Node *> seen;
	std::vector<Orvanta::Ptr<Orvanta::Node>> pending;
	for (int r = roots.size() - 1; r >= 0; --r)
		if (roots[r])
			pending.push_back(roots[r]);
	while (!pending.empty())
	{
		Orvanta::Ptr<Orvanta::Node> node = pending.back();
		pending.pop_back();
		if (!seen.insert(node.get()).second)
			continue;
		result.append(node);
		// Pushed in reverse, so that they come out in order: children first, then the content.
		const auto reference = std::dynamic_pointer_cast<Orvanta::NodeReference>(node);
		if (mode == VisitNodesMode::ALL && reference)
		{
			const auto &contents = reference->getContents();
			for (int i = contents.size() - 1; i >= 0; --i)
				if (contents[i])
					pending.push_back(contents[i]);
		}
		for (int i = node->getNumChildren() - 1; i >= 0; --i)
			if (Orvanta::Ptr<Orvanta::Node> child = node->getChild(i))
				pending.push_back(child);
	}
	return result;
}

} // namespace core::utils
